/*
 * Builds a small AGI game on disk by compiling a fresh room for each logic, adding one-byte
 * pictures and an optional word list to an image, then writing it and reading the facts back from
 * that folder.
 */
#include "check_game.h"

#include "agi_game_image.h"
#include "compiled/logic_resource.h"
#include "roomfile/room_file.h"
#include "words_tok_image.h"

namespace quillet::testing {

checks::GameFacts BuildCheckGame(const TempFolder& folder, const std::string& name,
                                 const CheckGameContents& contents) {
  AgiGameImage image;
  for (const auto& [number, exits] : contents.Logics) {
    RoomDescription room = roomfile::FreshWindowRoom();
    room.Logic.LogicNumber = number;
    // A list shorter than the edges leaves the others as the fresh room has them: {-1, 5} sets
    // two.
    for (std::size_t edge = 0; edge < exits.size() && edge < kEdgeCount; ++edge) {
      room.Edges.GotoRoom[kEdges[edge]] = exits[edge];
    }
    const CompiledLogic compiled = BuildCompiledLogic(room, GeneratorOptions());
    image.Add(AgiKind::kLogic, number, compiled.Bytes);
  }
  for (const int picture : contents.Pictures) {
    image.Add(AgiKind::kPicture, picture, std::string("\xFF", 1));
  }
  if (contents.HasWordsTok) {
    image.File("WORDS.TOK", WordsTokBytes(contents.Words));
  }
  const std::string path = folder / name;
  platform::CreateFolder(path);
  image.Write(path);
  return checks::ReadGameFacts(path);
}

}  // namespace quillet::testing
