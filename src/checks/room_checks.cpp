/*
 * Checks rooms for what would make the game behave otherwise than they seem to say, such as ego
 * placed off the screen, exits to rooms that are not there, or define names that are easily
 * confused. CheckRooms gathers the room numbers, builds one graph of the exits and then checks the
 * rooms in parallel, each through a RoomReport that writes to that room's own list. The define
 * names follow on the calling thread, since they share the set of names already told and a cached
 * table. In the result the general findings come first, then each room's in the order given,
 * sorted by line.
 */
#include "checks/room_checks.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

#include "checks/room_graph.h"
#include "model/confusable_define_names.h"
#include "model/flags.h"
#include "platform/parallel_indices.h"

namespace quillet::checks {

namespace {

// Rooms a thread takes at the least: checking one takes a few microseconds, about a
// hundredth of a thread's start.
constexpr std::size_t kRoomsPerThread = 64;

// The word the source text's `said` names and the compiled logic tests by its group.
constexpr std::string_view kLookWord = "look";

std::string RoomName(int number) {
  return "room " + std::to_string(number);
}

std::string EdgeKey(Edge edge) {
  return "EdgeControls." + std::string(EdgeName(edge)) + ".GotoRoom";
}

std::string EgoKey(std::size_t index) {
  return "EgoPositions[" + std::to_string(index) + "]";
}

// Collects one room's findings with their places.
class RoomReport {
 public:
  // The room and the list are held by reference, so both must outlive the report, and no other
  // thread may touch the list meanwhile.
  RoomReport(const RoomToCheck& room, std::vector<Finding>& findings)
      : room_(room), findings_(findings) {}

  void Warn(const std::string& key, std::string text) {
    Add(Severity::Warning, key, std::move(text));
  }
  void Note(const std::string& key, std::string text) { Add(Severity::Note, key, std::move(text)); }

 private:
  void Add(Severity level, const std::string& key, std::string text) {
    findings_.push_back({level, room_.FileName, LineOf(key), key, std::move(text)});
  }
  // The key's own line, else its table's ("EgoPositions[0]" for "EgoPositions[0].PosX").
  int LineOf(const std::string& key) const {
    // For "EgoPositions[0].PosX" this looks up the whole key, then "EgoPositions[0]". With no dot
    // left the name becomes empty, the loop ends and the result is 0, which stands for no line.
    for (std::string name = key; !name.empty();) {
      if (const auto found = room_.Lines.Find(name)) {
        return static_cast<int>(*found);
      }
      const std::size_t dot = name.rfind('.');
      name = dot == std::string::npos ? std::string() : name.substr(0, dot);
    }
    return 0;
  }

  const RoomToCheck& room_;
  std::vector<Finding>& findings_;
};

// One place ego is put: an ego position (by its index), the any-other-room position, or the
// game's start position. Its key and its words are made only for a finding: most places have
// none, and a run may check thousands of rooms.
struct EgoPlace {
  enum class Kind { Position, AnyOther, Start } Of;
  std::size_t Index;  // of a Position
  int FromRoom;       // of a Position
  int X;
  int Y;
};

std::vector<EgoPlace> EgoPlaces(const RoomDescription& room) {
  std::vector<EgoPlace> places;
  const EgoPositionList& list = room.EgoPositions;
  // The two extra places are for the any-other-room position and the start position, so the list
  // does not have to grow.
  places.reserve(static_cast<std::size_t>(list.GetCount()) + 2);
  for (std::int32_t index = 0; index < list.GetCount(); ++index) {
    const EgoPositionItem item = list.GetAt(index);
    places.push_back({EgoPlace::Kind::Position, static_cast<std::size_t>(index), item.FromRoom,
                      item.PosX, item.PosY});
  }
  if (const auto any = list.GetAnyOther()) {
    places.push_back({EgoPlace::Kind::AnyOther, 0, kNone, any->PosX, any->PosY});
  }
  const FirstRoomControls& start = room.FirstRoomSetup;
  // A start position counts only in the game's first room and with both coordinates set; with one
  // of them kNone there is no point to check.
  if (IsOn(room.Logic.FirstRoom) && start.StartX != kNone && start.StartY != kNone) {
    places.push_back({EgoPlace::Kind::Start, 0, kNone, start.StartX, start.StartY});
  }
  return places;
}

std::string PlaceWhat(const EgoPlace& place) {
  switch (place.Of) {
    case EgoPlace::Kind::Position:
      return "ego's position coming from " + RoomName(place.FromRoom);
    case EgoPlace::Kind::AnyOther:
      return "ego's position coming from any other room";
    case EgoPlace::Kind::Start:
      break;
  }
  return "ego's start position in the game's first room";
}

std::string PlaceKey(const EgoPlace& place, std::string_view coordinate) {
  // A coordinate other than "x" is taken for y.
  const bool x = coordinate == "x";
  switch (place.Of) {
    case EgoPlace::Kind::Position:
      return EgoKey(place.Index) + (x ? ".PosX" : ".PosY");
    case EgoPlace::Kind::AnyOther:
      return std::string("AnyOtherRoom") + (x ? ".PosX" : ".PosY");
    case EgoPlace::Kind::Start:
      break;
  }
  return std::string("FirstRoomControls") + (x ? ".StartX" : ".StartY");
}

void CheckScreen(const RoomToCheck& checked, RoomReport& report) {
  const RoomDescription& room = checked.Room;
  const int horizon = room.Logic.HorizonY;
  // A horizon below the screen is also outside the usual range, so it is tested first and gets
  // only the graver warning.
  if (horizon > kHighestWorkingHorizon) {
    report.Warn("HorizonY", "a horizon at y " + std::to_string(horizon) +
                                " lies below the screen's last line (" +
                                std::to_string(kScreenHeight - 1) + "): an interpreter fails");
  } else if (horizon < kLowestUsualHorizon || horizon > kHighestUsualHorizon) {
    report.Warn("HorizonY", "a horizon at y " + std::to_string(horizon) + " is unusual (most lie " +
                                "between " + std::to_string(kLowestUsualHorizon) + " and " +
                                std::to_string(kHighestUsualHorizon) + ")");
  }
  for (const EgoPlace& place : EgoPlaces(room)) {
    const bool offX = place.X >= kScreenWidth;
    const bool offY = place.Y >= kScreenHeight;
    // A place passes only when it lies strictly below the horizon. With the horizon at y 50, a
    // place at y 50 gets a warning that ego is moved to y 51, while one at y 51 passes.
    if (!offX && !offY && place.Y > horizon) {
      continue;
    }
    std::string at = PlaceWhat(place) + " (";
    at.append(std::to_string(place.X)).append(", ").append(std::to_string(place.Y)).append(")");
    if (offX) {
      report.Warn(PlaceKey(place, "x"), at + " is off AGI's screen: x runs " + "from 0 to " +
                                            std::to_string(kScreenWidth - 1));
    }
    // A y off the screen is told without a look at the horizon. The x has its own warning, so one
    // place can give two findings.
    if (offY) {
      report.Warn(PlaceKey(place, "y"), at + " is off AGI's screen: y runs " + "from 0 to " +
                                            std::to_string(kScreenHeight - 1));
    } else if (place.Y <= horizon) {
      report.Warn(PlaceKey(place, "y"),
                  at + " is on or above the horizon at y " + std::to_string(horizon) +
                      ": the interpreter moves ego down to y " + std::to_string(horizon + 1));
    }
  }
}

// What the game's logic directory and the rooms given hold of a room number.
bool RoomExists(int number, const GameFacts& game, const std::set<int>& given) {
  return game.Logics.count(number) != 0 || given.count(number) != 0;
}

void CheckAgainstGame(const RoomToCheck& checked, const GameFacts& game, const std::set<int>& given,
                      RoomReport& report) {
  const RoomDescription& room = checked.Room;
  const std::string inGame = " the game's logic directory";
  for (const Edge edge : kEdges) {
    const int to = room.Edges.GotoRoom[edge];
    if (to != kNone && !RoomExists(to, game, given)) {
      report.Warn(EdgeKey(edge), "the " + std::string(EdgeName(edge)) + " edge leads to " +
                                     RoomName(to) + ", which is neither in" + inGame +
                                     " nor among the rooms given");
    }
  }
  // The any-other-room position names no room, so only the positions in the list are looked up.
  const EgoPositionList& list = room.EgoPositions;
  for (std::int32_t index = 0; index < list.GetCount(); ++index) {
    const int from = list.GetAt(index).FromRoom;
    if (!RoomExists(from, game, given)) {
      report.Warn(EgoKey(static_cast<std::size_t>(index)) + ".FromRoom",
                  "ego's position is for coming from " + RoomName(from) + ", which is neither in" +
                      inGame + " nor among the rooms given");
    }
  }
  const bool pictureIsRoom = IsOn(room.Logic.UseRoomNoForPic);
  // With UseRoomNoForPic on, PicNumber plays no part: room 12 needs picture 12, and the warning
  // then stands at the key that made this choice.
  const int picture = pictureIsRoom ? room.Logic.LogicNumber : room.Logic.PicNumber;
  if (game.Pictures.count(picture) == 0) {
    report.Warn(pictureIsRoom ? "UseRoomNoForPic" : "PicNumber",
                "picture " + std::to_string(picture) +
                    (pictureIsRoom ? " (the room's number)" : "") +
                    " is not in the game's picture directory");
  }
  // The word group matters only to the look message. Without a message, or without a word list to
  // compare with, the check has nothing to say; a damaged list is still used for the words it
  // kept.
  if (room.EntryLook.LookMessage.empty() || !game.Words) {
    return;
  }
  const int group = room.EntryLook.LookWordGroup;
  const auto found = game.Words->GroupOf(kLookWord);
  if (!found) {
    report.Warn("EntryLookControls.LookWordGroup",
                "\"look\" is not in the game's WORDS.TOK, so the player can never see the look "
                "message");
  } else if (*found != group) {
    // With "look" in group 5 of the game and 7 in the room, the source text would follow group 5
    // and the compiled logic group 7.
    report.Warn("EntryLookControls.LookWordGroup",
                "the game's WORDS.TOK has \"look\" in word group " + std::to_string(*found) +
                    ", not " + std::to_string(group) +
                    ": the source text's said(\"look\") and the compiled logic's test of group " +
                    std::to_string(group) + " react to different words");
  }
}

// A position for any other room serves whatever room ego comes from, so the list is searched only
// when there is none.
bool HasEntryFrom(const RoomDescription& room, int from) {
  const EgoPositionList& list = room.EgoPositions;
  if (list.GetAnyOther()) {
    return true;
  }
  for (std::int32_t index = 0; index < list.GetCount(); ++index) {
    if (list.GetAt(index).FromRoom == from) {
      return true;
    }
  }
  return false;
}

// Gives "room 4 (cave.room.toml)", or just "room 4" when the room has no file name.
std::string Named(const RoomToCheck& room) {
  return RoomName(room.Room.Logic.LogicNumber) +
         (room.FileName.empty() ? std::string() : " (" + room.FileName + ")");
}

void CheckTogether(std::size_t index, std::span<const RoomToCheck> rooms, const RoomGraph& graph,
                   RoomReport& report) {
  const RoomToCheck& checked = rooms[index];
  const int number = checked.Room.Logic.LogicNumber;
  // Used without a test for null, as is its Given below: the graph must have been built from these
  // same rooms in this same order, with a node for each room's number.
  const GraphRoom* self = graph.Find(number);
  // Two rooms given can have the same number, but the graph holds one node for it. If rooms 0 and
  // 2 are both number 7 and Given is 0, room 2 gets this one warning and stops, since the graph's
  // exits are not its own, while room 0 goes through the checks below.
  if (self->Given != index) {
    const RoomToCheck& first = rooms[*self->Given];
    report.Warn("LogicNumber", RoomName(number) + " is also described by " +
                                   (first.FileName.empty() ? "the window" : first.FileName) +
                                   ", whose exits count");
    return;
  }
  for (const GraphExit& exit : graph.Exits) {
    // An edge that leads to its own room is passed over, since a way back has no meaning there.
    if (exit.From != number || exit.Kind != ExitKind::Edge || exit.To == number) {
      continue;
    }
    const std::string key = EdgeKey(exit.Side);
    const std::string edge = "the " + std::string(EdgeName(exit.Side)) + " edge leads to ";
    const GraphRoom* target = graph.Find(exit.To);
    if (target == nullptr) {
      // With a game, a target that is found nowhere is left to the warning of CheckAgainstGame; a
      // second finding here would only repeat it.
      if (!graph.HasGame) {
        report.Note(key, edge + RoomName(exit.To) + ", which is not among the rooms given");
      }
      continue;
    }
    // Only a room that was given has a description with ego positions to search. For a target
    // known from the game alone this check is left out.
    if (target->Given) {
      const RoomToCheck& other = rooms[*target->Given];
      if (!HasEntryFrom(other.Room, number)) {
        report.Warn(key, edge + Named(other) + ", which has no ego position for coming from " +
                             RoomName(number) +
                             " and none for any other room: the interpreter puts ego at its "
                             "opposite edge where it left this room");
      }
    }
    // This does not depend on the check above, so one edge can get both the warning and the note.
    if (exit.OneWay) {
      report.Note(key, edge + RoomName(exit.To) + ", but no exit of " + RoomName(exit.To) +
                           " leads back (one way)");
    }
  }
  // The game's first room needs no exit that leads to it, as the game starts there.
  if (!self->Reached && !self->FirstRoom) {
    report.Warn("LogicNumber", std::string("no exit of the rooms given") +
                                   (graph.HasGame ? " nor any new.room of the game's logics" : "") +
                                   " leads to " + RoomName(number));
  }
}

// The confusable names of the last table looked at: the rooms of a run mostly share the run's
// names, and the look pairs every name with every other.
class ConfusableNamesOfLastTable {
 public:
  // The list returned holds until a call with other names, which replaces both the copied table
  // and the list.
  const std::vector<ConfusableDefineName>& Of(const DefineNameTable& names) {
    // The address is compared first, as the cheap test, and the names only when it differs. Two
    // rooms with separate but equal tables therefore cost one comparison and no second search.
    if (!found_ || (&names != last_ && !names.NamesEqual(table_))) {
      table_.CopyNamesFrom(names);
      // The views of what is found point into this copy, which stays while they are used.
      found_ = FindConfusableDefineNames(table_);
    }
    // Also set when only the address was new, so that the next room with this same table skips the
    // comparison of names.
    last_ = &names;
    return *found_;
  }

 private:
  DefineNameTable table_;
  const DefineNameTable* last_ = nullptr;  // the table last asked about, unchanged while checked
  std::optional<std::vector<ConfusableDefineName>> found_;
};

// A name a compiler takes for a number or for another name: with the room file that sets it,
// else once a run.
void CheckDefineNames(const RoomToCheck& room, RoomReport& report, std::set<std::string>& told,
                      std::vector<Finding>& general, ConfusableNamesOfLastTable& confusable) {
  if (room.Names == nullptr) {
    return;
  }
  // Finds the room file key that sets an entry, matching it by type and number. No value means
  // that the room's file does not set this name itself.
  const auto ownKey = [&](const DefineNameEntry& entry) -> std::optional<std::string> {
    for (const roomfile::DefineNameOverride& name : room.OwnNames) {
      if (name.Type == entry.Type && name.Number == entry.Number) {
        return "DefineNames." +
               std::string(kDefineNameTypes[static_cast<std::size_t>(entry.Type)].Label) + "." +
               std::to_string(entry.Number);
      }
    }
    return std::nullopt;
  };
  for (const ConfusableDefineName& found : confusable.Of(*room.Names)) {
    const std::string text =
        "define name " + DescribeDefineNameEntry(found.Entry) + " " + found.Reason;
    std::optional<std::string> key = ownKey(found.Entry);
    // Either name of a confusable pair may be the room's own. When the one found is not, its
    // twin's key is tried, so that the warning still lands on a line the room's file has.
    if (!key && found.Twin) {
      key = ownKey(*found.Twin);
    }
    if (key) {
      report.Warn(*key, text);
    } else if (told.insert(text).second) {
      general.push_back({Severity::Warning, "", 0, "", text});
    }
  }
}

}  // namespace

std::vector<Finding> CheckRooms(std::span<const RoomToCheck> rooms, const GameFacts* game,
                                bool acrossRooms, std::size_t threadLimit) {
  std::vector<Finding> general;
  // Stays null without a game and also for a folder that is no game. The second case gives one
  // general warning, and the rooms are then checked as if no game had been named.
  const GameFacts* usableGame = nullptr;
  if (game != nullptr) {
    if (!game->IsGame) {
      general.push_back({Severity::Warning, game->Folder, 0, "",
                         "is not an AGI game folder (" + game->NotAGame +
                             "), so the rooms were not checked against a game"});
    } else {
      usableGame = game;
      if (!game->WordsProblem.empty()) {
        general.push_back(
            {Severity::Warning, game->Folder, 0, "", "WORDS.TOK " + game->WordsProblem});
      }
    }
  }
  std::vector<const RoomDescription*> descriptions;
  std::set<int> given;
  for (const RoomToCheck& room : rooms) {
    // The pointers follow the order of the rooms, so that an index the graph keeps in Given can be
    // used on rooms as well.
    descriptions.push_back(&room.Room);
    given.insert(room.Room.Logic.LogicNumber);
  }
  const RoomGraph graph = BuildRoomGraph(descriptions, usableGame);
  // Rooms given alone say nothing about each other.
  const bool together = acrossRooms && rooms.size() > 1;

  // Each room's own checks read only what all share, so the rooms are checked side by side, each
  // into its own list; the define names, told once a run, follow in the rooms' order.
  std::vector<std::vector<Finding>> own(rooms.size());
  // The outer list has its full size before the threads start, and each call writes only to the
  // list of its own index. That is why no lock is needed, and why nothing may be added to general
  // in here.
  platform::ForEachIndexInParallel(rooms.size(), threadLimit, kRoomsPerThread,
                                   [&](std::size_t index) {
                                     RoomReport report(rooms[index], own[index]);
                                     CheckScreen(rooms[index], report);
                                     if (usableGame != nullptr) {
                                       CheckAgainstGame(rooms[index], *usableGame, given, report);
                                     }
                                     if (together) {
                                       CheckTogether(index, rooms, graph, report);
                                     }
                                   });
  // Both live outside the loop, so that what was told and what was found carry over from room to
  // room.
  std::set<std::string> toldNames;
  ConfusableNamesOfLastTable confusable;
  std::size_t count = general.size();
  for (std::size_t index = 0; index < rooms.size(); ++index) {
    // A second report on the same list: the findings on names are added after those of the
    // parallel pass, and the sort below moves them to their place by line.
    RoomReport report(rooms[index], own[index]);
    CheckDefineNames(rooms[index], report, toldNames, general, confusable);
    count += own[index].size();
  }
  general.reserve(count);
  for (std::vector<Finding>& findings : own) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
      return (a.Line == 0 ? 1 << 30 : a.Line) < (b.Line == 0 ? 1 << 30 : b.Line);
    });
    general.insert(general.end(), std::make_move_iterator(findings.begin()),
                   std::make_move_iterator(findings.end()));
  }
  return general;
}

}  // namespace quillet::checks
