#pragma once

#include <string>
#include <string_view>

#include "platform/ui.h"

namespace quillet {

// The system menu's "Read Me", under the About entry: the README that ships with the program,
// shown in the system's viewer for it. The About box keeps its own four lines; this is where the
// help is, named by a path that exists on this system.
inline constexpr int kReadMeCommand = 0x100;  // a multiple of 16, as system commands must be
inline constexpr std::string_view kReadMeEntry = "Rea&d Me";
inline constexpr std::string_view kReadMeCaption = "Read Me";

// Where the program's README is, as the program entry knows it: the file, and what to read when
// it is not there (the manual page, where the system has one).
struct ReadMeLocation {
  std::string Path;
  std::string Otherwise;  // "man quillet"; may be empty
};

class ReadMeCommand {
 public:
  explicit ReadMeCommand(platform::Ui& ui) : ui_(ui) {}

  void SetLocation(ReadMeLocation location) { location_ = std::move(location); }
  void AddMenuEntry(platform::Window& mainWindow);
  // True when the command was Read Me's: the file opens in its viewer, or a box over the main
  // window says why it did not and where else to read.
  bool OnSystemCommand(platform::Window& mainWindow, int command);

 private:
  platform::Ui& ui_;
  ReadMeLocation location_;
};

}  // namespace quillet
