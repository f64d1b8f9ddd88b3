/*
 * Puts the Read Me entry, which has no shortcut, into the system menu, and on its command opens
 * the file in the system's viewer or gathers one message that says why it could not.
 */
#include "app/read_me_command.h"

#include "generate/main_window_boxes.h"
#include "platform/files.h"

namespace quillet {

void ReadMeCommand::AddMenuEntry(platform::Window& mainWindow) {
  ui_.AppendSystemMenuEntry(mainWindow, kReadMeCommand, kReadMeEntry, std::nullopt);
}

bool ReadMeCommand::OnSystemCommand(platform::Window& mainWindow, int command) {
  if (command != kReadMeCommand) {
    return false;
  }
  std::string problem;
  if (location_.Path.empty() || !platform::PathExists(location_.Path)) {
    problem = "Quillet's Read Me is not where it is installed with the program:\n" + location_.Path;
  } else if (!ui_.OpenInViewer(location_.Path)) {
    problem = "No program could be started to show Quillet's Read Me:\n" + location_.Path;
  } else {
    return true;
  }
  if (!location_.Otherwise.empty()) {
    problem += "\n\nThe manual page tells how to use Quillet: " + location_.Otherwise;
  }
  ShowMainWindowMessage(ui_, mainWindow, problem, kReadMeCaption);
  // True here too: the result tells whose command it was, not whether the file opened.
  return true;
}

}  // namespace quillet
