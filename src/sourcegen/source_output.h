#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/message_box.h"

namespace quillet {

// The shown message when the source file cannot be written.
inline constexpr std::string_view kSourceFileErrorText = "could not open file for logic source";
inline constexpr std::string_view kOutputErrorCaption = "error";

// "<game folder>src/logic<N>.txt". The game folder normally ends with the separator; one is put
// in between when it does not.
std::string LogicSourcePath(const std::string& gameFolder, std::int32_t logicNumber);

// Replaces the file with the text, or leaves whatever was there untouched and shows the error box
// (no owner, OK only). False when the file was not written.
bool WriteLogicSourceFile(const std::string& path, std::string_view text,
                          platform::MessageBoxes& messageBoxes);

// Puts the text on the clipboard; an empty text leaves the clipboard alone. The clipboard's
// exceptions pass to the caller.
void CopyTextToClipboard(std::string_view text, platform::Clipboard& clipboard);

}  // namespace quillet
