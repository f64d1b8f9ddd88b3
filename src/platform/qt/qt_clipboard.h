#pragma once

#include "platform/clipboard.h"

namespace quillet::platform::qt {

// The system clipboard over QClipboard. The text goes on as Latin-1, byte for byte, CR LF kept.
class QtClipboard : public Clipboard {
 public:
  // Throws COpenClipboardFailedException when there is no application to own a clipboard.
  void PutText(std::string_view text) override;
};

}  // namespace quillet::platform::qt
