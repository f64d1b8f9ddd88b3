#pragma once

// Adding compiled logics to a game's own files, so that an interpreter runs them, in the one order
// that cannot break the game:
//  1. the whole game is read and checked; anything wrong and nothing is written;
//  2. the logics go at the end of the last volume file with room for them (or start the next
//     volume file), and are flushed to the disk; no byte already in a volume is rewritten;
//  3. the logic directory is replaced in one all-or-nothing write, together with a copy of the
//     directory as it was (LOGDIR.bak, or <id>DIR.bak in version 3);
//  4. each logic is read back through the new directory and compared.
// The whole add holds the game folder's lock (platform/folder_lock.h): two Quillet runs on one
// game take turns. When anything fails, the directory keeps its old bytes and the volumes are cut
// back to their old lengths. A logic that the game had already is replaced by pointing its entry at
// the new bytes; the old ones stay in the volume, unused, as resource editors leave them.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/game_problem.h"

namespace quillet::game {

// Editors and interpreters keep a volume file below this size; a logic that would take one past
// it starts the next volume file.
inline constexpr std::uint64_t kLargestVolumeFile = 1023 * 1024;
// Volume numbers are four bits, and an entry of volume 15 reads as "none" to some interpreters:
// the highest volume that is ever started.
inline constexpr int kHighestVolumeStarted = 14;

struct LogicToAdd {
  int number = 0;
  // The whole logic resource, as logic.NNN holds it.
  std::string bytes;
};

struct AddedLogic {
  int number = 0;
  std::string volume;  // the volume file as the folder spells it
  std::size_t bytes = 0;
  // The game had this logic already: its old bytes are unused space now.
  bool replaced = false;

  // "logic 5 added to VOL.0 (145 bytes)", with ", in place of the old logic 5" when replaced.
  std::string Describe() const;
};

struct AddReport {
  std::vector<AddedLogic> added;
  // The copy of the directory as it was before, as the folder spells it.
  std::string backup;
  // Bytes of the game's volumes that no entry leads to, after the add.
  std::uint64_t unusedBytes = 0;

  // "the game's volumes hold 230 bytes of unused space".
  std::string UnusedText() const;
};

// The moments of an add, in order, for a caller that wants to watch it (tests stop a run there).
// kWaitingForLock comes only when another run holds the game folder's lock, as the wait begins.
enum class AddStep { kWaitingForLock, kChecked, kAppended, kDirectoryReplaced, kReadBack };
using AddObserver = std::function<void(AddStep)>;

// Adds the logics to the game in folder, all or none, as described above. Each number is 0-255
// and given once; each logic is 1 to 65535 bytes. The caller must not hold the folder's lock
// itself.
MaybeProblem AddLogicsToGame(const std::string& folder, std::span<const LogicToAdd> logics,
                             AddReport& report, const AddObserver& observer = {});

MaybeProblem AddLogicToGame(const std::string& folder, const LogicToAdd& logic, AddReport& report,
                            const AddObserver& observer = {});

}  // namespace quillet::game
