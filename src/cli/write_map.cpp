#include "cli/write_map.h"

#include <ostream>

#include "cli/generate_rooms.h"
#include "map/map_files.h"
#include "platform/files.h"
#include "roomfile/room_file.h"

namespace quillet::cli {

int WriteMap(const MapRequest& request, std::ostream& out, std::ostream& errors) {
  std::vector<std::string> problems;
  std::vector<roomfile::RoomFile> files(request.RoomFiles.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    roomfile::ReadRoomFile(request.RoomFiles[i], files[i], problems);
  }
  std::optional<checks::GameFacts> game;
  if (request.GameFolder) {
    if (!platform::FolderExists(*request.GameFolder)) {
      problems.push_back(*request.GameFolder + ": the game folder does not exist");
    } else {
      game = checks::ReadGameFacts(*request.GameFolder);
      if (!game->IsGame) {
        problems.push_back(*request.GameFolder + ": is not an AGI game folder (" + game->NotAGame +
                           ")");
      }
    }
  }
  if (platform::PathExists(request.Output) && !platform::FileExists(request.Output)) {
    problems.push_back(request.Output + ": exists and is not a file");
  } else if (platform::FileExists(request.Output) && !request.Force) {
    problems.push_back(request.Output + ": already exists (use --force to replace it)");
  }
  if (!problems.empty()) {
    for (const std::string& problem : problems) {
      errors << "quillet-gen: " << problem << '\n';
    }
    return kExitBadInput;
  }
  std::vector<map::MapRoomSource> sources;
  for (const roomfile::RoomFile& file : files) {
    sources.push_back({&file.Room, file.FileName});
  }
  const map::GameMap drawn = map::BuildGameMap(sources, game ? &*game : nullptr);
  const std::string text = map::MapText(drawn, map::FormatOfFileName(request.Output));
  if (const platform::FileResult written = platform::WriteFileAtomically(request.Output, text);
      !written) {
    errors << "quillet-gen: " << written.Describe() << "; nothing was written\n";
    return kExitBadInput;
  }
  if (request.Verbose) {
    out << "wrote " << request.Output << " (" << drawn.Rooms.size() << " rooms)\n";
  }
  return kExitSuccess;
}

}  // namespace quillet::cli
