#pragma once
// A window of the form model: its name, caption, outer size and border in twips, and the
// controls it owns by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/Control.h"
#include "ui/Geometry.h"
#include "ui/Host.h"

namespace ksv::ui {

inline constexpr int kDefaultDpi = 96;

enum class BorderStyle : uint8_t { kFixedDialog, kFixedSingle, kSizable };
enum class WindowState : uint8_t { kNormal, kMinimized, kMaximized };

struct FormSpec {
  std::string name;
  std::string caption;
  // The designed size. Fixed windows are designed by their client area, which must hold
  // every control; a sizable window may be designed by its outer size instead.
  Size size;
  bool sizeIsClientArea = true;
  // The smallest size the user may give a sizable window, outer or of its inside as the form's
  // layout measures it (its Resize rules); unset, the system's. The host scales it with the
  // window's DPI and adds the frame that this system draws around an inside.
  std::optional<Size> minimumSize;
  bool minimumIsClientArea = false;
  BorderStyle border = BorderStyle::kFixedDialog;
  bool minButton = true;
  bool maxButton = false;
  bool controlBox = true;
  // Without a control box and a caption, a window may go without its title bar altogether.
  bool titleBar = true;
  bool showInTaskbar = true;
  // The inside of the window and of its labels; unset, the system's colour for dialogs.
  std::optional<Color> backColor;
};

class Form {
 public:
  Form(Host& host, FormSpec spec, std::span<const ControlSpec> controls);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Host& GetHost() const { return host_; }
  const FormSpec& Spec() const { return spec_; }
  const std::string& Name() const { return spec_.name; }

  // Lookup by name; the form code names only controls that its own table made.
  Control& operator[](std::string_view name) const;
  Control* Find(std::string_view name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  int Left() const { return left_; }
  int Top() const { return top_; }
  // The outer size, frame and title bar included, once a host has made the window; a host
  // without a screen draws no frame, so there it is the designed size.
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  // The inside of the window in pixels, and the DPI that relates them to twips, as the host
  // last reported them; a host without a screen reports the designed size at 96 DPI.
  Size ClientPixels() const { return clientPixels_; }
  int Dpi() const { return dpi_; }
  void SetLeft(int left);
  void SetTop(int top);
  // Both at once: the window moves once.
  void SetPlace(int left, int top);
  // A new outer size, frame included; a host applies it once the window has shown (its outer
  // size known) and reports the inside it has then through HostResized.
  void SetOuterSize(Size outer);
  WindowState State() const { return state_; }
  void SetState(WindowState state);

  bool Loaded() const { return loaded_; }
  // Why the last Load made no window; nullopt when it did.
  const std::optional<std::string>& LoadFailure() const { return loadFailure_; }
  bool Visible() const { return visible_; }
  // Load makes the window and runs the Load event once; Show loads first when needed.
  void Load();
  void Show();
  void Hide();
  // Runs Unload and destroys the window; the form may be loaded again later.
  void Unload();

  Control* ActiveControl() const { return activeControl_; }

  std::function<void()> onLoad;
  std::function<void()> onUnload;
  std::function<void()> onResize;
  // The close box; without a handler the form unloads.
  std::function<void()> onClose;

  // Called by hosts.
  void HostResized(Size outer, Size clientPixels, int dpi);
  // The window stands at this DPI from now on, as it is made and when it moves to another
  // monitor; its size at that DPI comes with the next HostResized. The one place that keeps it.
  void HostScaled(int dpi) { dpi_ = dpi > 0 ? dpi : kDefaultDpi; }
  void HostMoved(int left, int top);
  void HostClosed();
  void HostFocusMoved(Control* control) { activeControl_ = control; }

 private:
  void Changed() {
    if (loaded_) host_.FormChanged(*this);
  }

  Host& host_;
  FormSpec spec_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unordered_map<std::string_view, Control*> byName_;
  std::string caption_;
  int left_ = 0;
  int top_ = 0;
  Size size_;
  Size clientPixels_;
  int dpi_ = kDefaultDpi;
  WindowState state_ = WindowState::kNormal;
  bool loaded_ = false;
  std::optional<std::string> loadFailure_;
  bool visible_ = false;
  Control* activeControl_ = nullptr;
};

}  // namespace ksv::ui
