/*
 * Makes the inputs the game tests start from and the snapshots they compare. SmallGame returns an
 * image that the caller still has to write to a folder. FolderFiles reads a folder back into a map
 * keyed by bare file name, so two snapshots compare with ==. SomeLogic makes filler that differs
 * by number and run.
 */
#include "game_fixture.h"

#include <filesystem>

#include "temp_folder.h"

namespace quillet::game::test {

using testing::AgiGameImage;
using testing::AgiKind;

AgiGameImage SmallGame(int version) {
  AgiGameImage image(version, "QT");
  image.Add(AgiKind::kLogic, 0, std::string("logic zero"))
      .Add(AgiKind::kPicture, 1, std::string("\xFF", 1))
      .Share(AgiKind::kPicture, 2, 1)
      .Add(AgiKind::kView, 0, std::string("ego view"))
      .Add(AgiKind::kSound, 3, std::string("tune"))
      .Add(AgiKind::kLogic, 2, std::string("room two"), 1)
      .Entries(AgiKind::kLogic, 7)
      .File("WORDS.TOK", std::string(52, '\0'))
      .File("OBJECT", "obj");
  return image;
}

std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().filename().string()] = testing::ReadFileBytes(entry.path().string());
    }
  }
  return files;
}

std::string SomeLogic(int number, std::size_t size, char run) {
  std::string bytes = "logic " + std::to_string(number) + " of run " + run + " ";
  while (bytes.size() < size) {
    bytes += static_cast<char>('A' + bytes.size() % 26);
  }
  // Cuts the opening text too: size 5 leaves just "logic", with number and run gone.
  bytes.resize(size);
  return bytes;
}

}  // namespace quillet::game::test
