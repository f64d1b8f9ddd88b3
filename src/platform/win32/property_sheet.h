#pragma once

#include "platform/windows/windows_api.h"

#include <span>
#include <string_view>

#include "platform/ui.h"

namespace quillet::platform::win32 {

// Runs a modal PropertySheet: the caption as given (nothing added to it), no Apply and no help
// button, one page per template in order, each created by the sheet the first time it is shown.
// PSN_SETACTIVE, PSN_KILLACTIVE (a refusal keeps the page, and the sheet open on OK) and
// PSN_APPLY (every created page, in order, after OK) go to the page behaviours. kOkCommand after
// OK; kCancelCommand after Cancel, Esc, the close box, or a sheet that could not be made.
int RunPropertySheet(HINSTANCE instance, std::string_view caption,
                     std::span<const PropertyPage> pages, Window* owner);

}  // namespace quillet::platform::win32
