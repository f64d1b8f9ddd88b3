#pragma once

#include <optional>
#include <string>

#include "generate/app_state.h"
#include "platform/clipboard.h"
#include "platform/ui.h"

namespace quillet {

// Generate (button 1, also Enter): reads and checks the main window into the room description,
// decides from the options what is wanted, makes the game folder ready (asking before anything is
// created or replaced), then writes the compiled logic and after it the source. Each file is
// replaced whole or left as it was: one that cannot be written shows its own output step's box,
// and the other output still runs. The clipboard gets the source after its file. Every refusal
// stops before anything is written; success says nothing. A generator that runs out of memory or
// cannot open the clipboard is reported in a box over the main window, and the other output still
// runs.
//
// What it did is returned for a command that goes on from it (Generate into Game); the Generate
// button ignores it.
struct GenerateOutcome {
  // It went through to its writes (nothing refused, no question answered No), no generator failed,
  // and the compiled logic, when the options ask for it, was written.
  bool completed = false;
  // The game folder it made ready, ending with the separator; none when it needed none.
  std::optional<std::string> gameFolder;
};
GenerateOutcome Generate(platform::Ui& ui, platform::Clipboard& clipboard, AppState& state,
                         platform::Window& mainWindow);

}  // namespace quillet
