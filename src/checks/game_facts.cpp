/*
 * Reads from a game folder what the room checks need to know of the game. ReadGameFacts finds the
 * game's files, then reads the directories, the word list and the code of the logics; the
 * directories come before the logics because their numbers say which logics to read. A folder that
 * is no game ends the reading at the start. Other failures become texts in the facts, next to
 * whatever could be read.
 */
#include "checks/game_facts.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "game/game.h"
#include "game/logic_code_scan.h"
#include "platform/file_ranges.h"

namespace quillet::checks {

namespace {

constexpr std::string_view kWordsFile = "WORDS.TOK";

void ReadWords(GameFacts& facts, const game::GameFiles& files) {
  std::vector<std::string> names;
  std::string name;
  if (const platform::FileResult listed = platform::ListFolderFiles(files.folder, names); !listed) {
    // The problem texts have no subject of their own, since CheckRooms puts "WORDS.TOK " before
    // them.
    facts.WordsProblem = "cannot be found: " + listed.Reason();
    return;
  }
  if (const game::MaybeProblem problem = game::FindNameIgnoringCase(names, kWordsFile, name)) {
    facts.WordsProblem = problem->what;
    return;
  }
  // No problem but an empty name means that the folder has no such file, in whatever letter case.
  if (name.empty()) {
    facts.WordsProblem = "is missing: the game has no words for `said` to test";
    return;
  }
  std::string bytes;
  if (const platform::FileResult read =
          platform::ReadRegularFile(files.Path(name), game::kMaxWordsTokBytes, bytes);
      !read) {
    facts.WordsProblem = "cannot be read: " + read.Reason();
    return;
  }
  game::WordListRead words = game::ParseWordsTok(bytes);
  // Set even when the list is damaged, so Words and WordsProblem can both be there.
  facts.Words = std::move(words.Words);
  if (!words.Problem.empty()) {
    facts.WordsProblem = "is damaged (" + words.Problem + "); the words before that were read";
  }
}

// Where each logic sends ego. A packed (version 3) logic cannot be walked as it is stored, and a
// logic whose code cannot be read to its end keeps the rooms found before that.
void ReadNewRooms(GameFacts& facts, const game::Game& opened) {
  for (const int logic : facts.Logics) {
    game::StoredResource resource;
    if (const game::MaybeProblem problem =
            opened.ReadResource(game::ResourceKind::kLogic, logic, resource)) {
      facts.Problems.push_back(problem->Describe());
      continue;
    }
    if (resource.header.packed) {
      facts.Problems.push_back(game::ResourceName(game::ResourceKind::kLogic, logic) +
                               ": is stored packed; its exits are not shown");
      continue;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(resource.bytes.data());
    const game::LogicCodeScan scan =
        game::ScanLogicCode(std::span<const std::uint8_t>(bytes, resource.bytes.size()));
    if (!scan.Complete()) {
      facts.Problems.push_back(game::ResourceName(game::ResourceKind::kLogic, logic) + ": " +
                               scan.Problem);
    }
    // This makes an entry for each scanned logic, even one without targets. A logic skipped above
    // gets none, which keeps "no exits" apart from "not known".
    std::vector<int>& targets = facts.NewRooms[logic];
    targets.assign(scan.Use.NewRoomTargets.begin(), scan.Use.NewRoomTargets.end());
  }
}

}  // namespace

GameFacts ReadGameFacts(const std::string& folder) {
  GameFacts facts;
  facts.Folder = folder;
  game::GameFiles files;
  if (const game::MaybeProblem problem = game::FindGameFiles(folder, files)) {
    // A problem with the folder itself gives only its reason, since Folder already names the
    // place; other problems are described in full.
    facts.NotAGame = problem->file == folder ? problem->what : problem->Describe();
    return facts;
  }
  facts.IsGame = true;
  game::GameDirectories directories;
  // Not a reason to stop: the numbers the directories hold after a problem are still taken.
  if (const game::MaybeProblem problem = directories.Read(files)) {
    facts.Problems.push_back(problem->Describe());
  }
  for (const int logic : directories.Numbers(game::ResourceKind::kLogic)) {
    facts.Logics.insert(logic);
  }
  for (const int picture : directories.Numbers(game::ResourceKind::kPicture)) {
    facts.Pictures.insert(picture);
  }
  ReadWords(facts, files);
  game::Game opened;
  if (const game::MaybeProblem problem = opened.Open(folder)) {
    facts.Problems.push_back(problem->Describe());
    return facts;
  }
  ReadNewRooms(facts, opened);
  return facts;
}

}  // namespace quillet::checks
