#pragma once

#include <string>
#include <vector>

namespace quillet::platform {

struct ProcessStart {
  bool StandardOutputWasClosed = false;
};

// Readies a command-line program for writing files, first thing in main. A standard stream that
// is closed must not be taken over by the next file opened (an output's temporary file would
// become standard output): it gets the null device, and the caller hears of standard output. A
// file size limit fails a write with "File too large", and a pipe that its reader closed fails
// it with "Broken pipe"; each is reported and undone instead of ending the process halfway.
ProcessStart PrepareProcessForFiles();

// The program's arguments in the core's bytes, its name first. On Windows they are read from the
// wide command line, and one with a letter that has no Windows-1252 byte is refused, since its
// narrow form would name another file (Windows' best fit turns a Greek capital alpha into a Latin
// A); Problem then says which. Elsewhere they are argv as it is.
struct ProgramArguments {
  std::vector<std::string> Values;
  std::string Problem;  // empty when every argument could be taken
};
ProgramArguments ReadProgramArguments(int argc, char** argv);

}  // namespace quillet::platform
