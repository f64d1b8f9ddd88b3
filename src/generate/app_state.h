#pragma once

#include <chrono>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/folder_lock.h"

namespace quillet {

// Everything the program keeps for one run, in exactly one instance: the room being described,
// the options that shape the output, and the define names. The program entry makes it before the
// main window opens; the main window and everything it opens work on it by reference.
struct AppState {
  RoomDescription Room;
  GeneratorOptions Options;
  DefineNameTable Names;
  // How long Generate waits for another Quillet run that writes the game folder.
  std::chrono::milliseconds FolderLockWait = platform::kFolderLockWait;
};

}  // namespace quillet
