#pragma once
// The program's side of the automation protocol (AutomationProtocol.h): naming its windows,
// the registered messages, and the text replies.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/win32/AutomationProtocol.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {

using automation::IdleEventName;
using automation::kControlExists;
using automation::kControlHasWindow;
using automation::kControlShown;
using automation::kMenuItemExists;
using automation::kMenuItemShown;
using automation::kNameProperty;
using automation::kTextReplyTag;

// The atom stays as long as the returned owner; remove the property before it goes.
ksv::win32::UniqueGlobalAtom NameWindow(HWND hwnd, std::string_view name);
void UnnameWindow(HWND hwnd);

std::string GlobalAtomText(ATOM atom);
UINT MenuCommandMessage();
UINT MenuCaptionMessage();
UINT ListTextMessage();
UINT ControlQueryMessage();

// Sends `text` to the asking window `to` as a text reply; false when it is no window or did
// not take it within a few seconds.
bool SendTextReply(HWND to, HWND from, std::string_view text);

// A list box's answer to "KsvListText": entry `index` of `entries` sent to `replyTo`, 1; or 0
// when it has no such entry or the reply did not arrive.
LRESULT ReplyWithEntry(HWND list, const std::vector<std::string>& entries, WPARAM index,
                       HWND replyTo);

}  // namespace ksv::ui::win32
