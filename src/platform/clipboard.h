#pragma once

#include <string_view>

namespace quillet::platform {

// The system clipboard, as plain 8-bit text.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's contents with the text. Throws COpenClipboardFailedException when the
  // clipboard cannot be had, CMallocFailedException when the text cannot be copied.
  virtual void PutText(std::string_view text) = 0;
};

}  // namespace quillet::platform
