// Writes the program icon as a Windows icon file, for the Windows build's resource compiler. A
// host program: it runs during the build, on the machine that builds.
#include <fstream>
#include <iostream>

#include "resources/icon_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_icon_file OUTPUT.ico\n";
    return 2;
  }
  const std::string& icon = quillet::resources::ProgramIconFile();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
  out.close();
  if (!out) {
    std::cerr << "write_icon_file: could not write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
