#include "ui/win32/NativeStyles.h"

#include "ui/win32/PictureWindow.h"

namespace ksv::ui::win32 {
namespace {

DWORD StaticAlign(Align align) {
  switch (align) {
    case Align::kRight:
      return SS_RIGHT;
    case Align::kCenter:
      return SS_CENTER;
    case Align::kLeft:
      break;
  }
  return SS_LEFT;  // wraps long captions at word breaks, as SS_RIGHT and SS_CENTER do
}

DWORD EditAlign(Align align) {
  switch (align) {
    case Align::kRight:
      return ES_RIGHT;
    case Align::kCenter:
      return ES_CENTER;
    case Align::kLeft:
      break;
  }
  return ES_LEFT;
}

DWORD EditStyle(const ControlSpec& spec) {
  DWORD style = WS_TABSTOP | EditAlign(spec.align);
  // Without ES_AUTOHSCROLL a multi-line box wraps its lines.
  style |= spec.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
  if (spec.readOnly) style |= ES_READONLY;
  return style;
}

}  // namespace

WindowStyles ControlStyles(const ControlSpec& spec, bool startsGroup) {
  const DWORD group = startsGroup ? WS_GROUP : 0;
  switch (spec.kind) {
    case ControlKind::kLabel:
      // A description may hold "&", which must show as it is. Only a link takes the mouse
      // (SS_NOTIFY) and the keyboard's focus: other labels let the mouse through to what lies
      // beneath, as a caption does.
      return {L"STATIC",
              SS_NOPREFIX | StaticAlign(spec.align) |
                  (spec.handCursor ? SS_NOTIFY | WS_TABSTOP : 0) | group,
              0};
    case ControlKind::kTextBox:
      return {L"EDIT", EditStyle(spec) | group, WS_EX_CLIENTEDGE};
    case ControlKind::kComboBox:
      return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP | group, 0};
    case ControlKind::kListBox:
      // Owner-drawn without data (see OwnerDrawnList.h); keyboard input so that a typed letter
      // still finds an entry, which the list box cannot do without strings. The horizontal
      // bar shows only while an entry is wider than the list (FormWindow::FitListWidth).
      return {L"LISTBOX",
              LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_NODATA |
                  LBS_WANTKEYBOARDINPUT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | group,
              WS_EX_CLIENTEDGE};
    case ControlKind::kOptionButton:
      // Not an auto radio button: the model decides which one is checked. BS_NOTIFY brings
      // BN_SETFOCUS.
      return {L"BUTTON",
              static_cast<DWORD>(BS_RADIOBUTTON | BS_NOTIFY |
                                 (startsGroup ? WS_GROUP | WS_TABSTOP : 0)),
              0};
    case ControlKind::kCommandButton:
      return {L"BUTTON",
              (spec.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY | WS_TABSTOP | group,
              0};
    case ControlKind::kFrame:
      return {L"BUTTON", BS_GROUPBOX | group, 0};
    case ControlKind::kPicture:
      return {kPictureClassName, group, 0};
    case ControlKind::kMenu:
    case ControlKind::kSeparator:
      break;
  }
  return {};
}

WindowStyles FormStyles(const FormSpec& spec) {
  // WS_CAPTION is WS_BORDER | WS_DLGFRAME: without a title bar the frame is asked for alone.
  // The form draws its frames and labels beneath its children, never over them.
  DWORD style = (spec.titleBar ? WS_OVERLAPPED | WS_CAPTION : WS_POPUP) | WS_CLIPCHILDREN;
  DWORD exStyle = 0;
  bool canMaximize = spec.maxButton;
  switch (spec.border) {
    case BorderStyle::kFixedDialog:
      if (!spec.titleBar) style |= WS_DLGFRAME;
      exStyle |= WS_EX_DLGMODALFRAME;
      canMaximize = false;
      break;
    case BorderStyle::kFixedSingle:
      break;
    case BorderStyle::kSizable:
      style |= WS_THICKFRAME;
      break;
  }
  // The minimize and maximize boxes stand on the caption only beside a system menu.
  if (spec.controlBox && spec.titleBar) {
    style |= WS_SYSMENU;
    if (spec.minButton) style |= WS_MINIMIZEBOX;
    if (canMaximize) style |= WS_MAXIMIZEBOX;
  }
  return {nullptr, style, exStyle};
}

}  // namespace ksv::ui::win32
