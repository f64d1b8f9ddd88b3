#include "roomfile/room_file_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "random_room.h"
#include "roomfile/room_file.h"
#include "sample_rooms.h"
#include "temp_folder.h"

namespace quillet::roomfile {
namespace {

// What reading a room file gives back: the room, and the options and define names in force for
// it over the saved ones.
struct ReadBack {
  RoomFile File;
  GeneratorOptions Options;
  DefineNameTable Names;
};

ReadBack Read(const std::string& text, const GeneratorOptions& savedOptions,
              const DefineNameTable& savedNames) {
  ReadBack back;
  std::vector<std::string> errors;
  EXPECT_TRUE(ParseRoomFile(text, "saved.toml", back.File, errors))
      << (errors.empty() ? "" : errors.front()) << "\nin:\n"
      << text;
  back.Options = savedOptions;
  for (const OptionOverride& option : back.File.Options) {
    back.Options.*option.Field->Field = option.Value;
  }
  back.Names.CopyNamesFrom(savedNames);
  for (const DefineNameOverride& name : back.File.DefineNames) {
    back.Names.SetName(name.Type, name.Number, name.Name);
  }
  return back;
}

void ExpectSameEgoPositions(const EgoPositionList& actual, const EgoPositionList& expected) {
  ASSERT_EQ(actual.GetCount(), expected.GetCount());
  for (std::int32_t index = 0; index < expected.GetCount(); ++index) {
    EXPECT_EQ(actual.GetAt(index), expected.GetAt(index)) << "rule " << index;
  }
  EXPECT_EQ(actual.GetAnyOther(), expected.GetAnyOther());
}

void ExpectSameRoom(const RoomDescription& actual, const RoomDescription& expected) {
  EXPECT_EQ(actual.Logic, expected.Logic);
  EXPECT_EQ(actual.Edges, expected.Edges);
  EXPECT_EQ(actual.EntryLook, expected.EntryLook);
  EXPECT_EQ(actual.FirstRoomSetup, expected.FirstRoomSetup);
  ExpectSameEgoPositions(actual.EgoPositions, expected.EgoPositions);
}

bool SameNames(const DefineNameTable& a, const DefineNameTable& b) {
  for (int type = 0; type < kDefineNameTypeCount; ++type) {
    for (int number = 0; number < kDefineNameTypes[static_cast<std::size_t>(type)].Count;
         ++number) {
      const auto kind = static_cast<DefineNameType>(type);
      if (a.Name(kind, number) != b.Name(kind, number)) {
        return false;
      }
    }
  }
  return true;
}

// The room of the README's complete example (its look message with the quotes escaped, as
// its options say), with its options and define names.
RoomDescription CompleteRoom() {
  RoomDescription room = samples::ForestPathRoom();
  room.EntryLook.LookMessage = R"(A sign says \"Keep to the path\".)";
  room.EgoPositions.Add({6, 140, 120});
  room.FirstRoomSetup.StartX = 80;
  room.FirstRoomSetup.StartY = 120;
  room.Edges.EdgeMessage[kRightEdge] = "The path goes on to the east.";
  room.Edges.IncludeEmptyCode[kHorizonEdge] = 1;
  return room;
}

TEST(RoomFileWriter, TheCompleteRoomIsWrittenInTheReadmesLayout) {
  const RoomDescription room = CompleteRoom();
  GeneratorOptions options;
  options.IndenterCount = 4;
  options.UnescapedQuoteResponse = kQuoteFirstAction;
  DefineNameTable names;
  names.SetObjectName(kObjectEgo, "hero");
  const GeneratorOptions savedOptions;
  const DefineNameTable savedNames;

  const std::string text = RoomFileText(room, {options, savedOptions, names, savedNames});
  EXPECT_EQ(text, testing::GoldenBytes("roomfile/complete-room.toml"));
  const ReadBack back = Read(text, savedOptions, savedNames);
  ExpectSameRoom(back.File.Room, room);
  EXPECT_EQ(back.Options, options);
  EXPECT_TRUE(SameNames(back.Names, names));
}

TEST(RoomFileWriter, SettingsEqualToTheSavedOnesAndEmptyPartsAreLeftOut) {
  RoomDescription room = samples::ForestPathRoom();
  GeneratorOptions saved;
  saved.IndenterCount = 8;  // the room's own agree with the saved ones, whatever they are
  DefineNameTable names;
  names.SetObjectName(kObjectEgo, "hero");
  const std::string text = RoomFileText(room, {saved, saved, names, names});
  for (const char* absent : {"[Options]", "[DefineNames", "[FirstRoomControls]",
                             "[EdgeControls.bottom]", "[EdgeControls.horizon]", "#  "}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in:\n" << text;
  }
  // A first room keeps its set-up even at the defaults, so that the file says what it does.
  room.Logic.FirstRoom = 1;
  EXPECT_NE(RoomFileText(room, {saved, saved, names, names}).find("[FirstRoomControls]"),
            std::string::npos);
}

// Texts that TOML must carry exactly: apostrophes force a basic string, where backslashes and
// double quotes are escaped; Latin-1 letters become UTF-8.
TEST(RoomFileWriter, TextsComeBackCharacterForCharacter) {
  const std::string texts[] = {
      R"(He said \"hello\".)",
      "It's a \\\"trap\\\"; don't \\ go",
      "Caf\xe9 na\xefve \xfc\xdf\xff \xa0 \xbf\xa9",
      "'",
      "\\",
      "\"\"''\\\\",
      std::string(kMaxTextChars, '\''),
  };
  const GeneratorOptions options;
  const DefineNameTable names;
  for (const std::string& message : texts) {
    RoomDescription room = samples::ForestPathRoom();
    room.Logic.LogicTitle = message;
    room.EntryLook.LookMessage = message;
    room.Edges.EdgeMessage[kBottomEdge] = message;
    const std::string text = RoomFileText(room, {options, options, names, names});
    ExpectSameRoom(Read(text, options, names).File.Room, room);
  }
}

TEST(RoomFileWriter, OnlyTextsWithoutControlCharactersCanBeKept) {
  EXPECT_TRUE(IsRoomFileText("Caf\xe9 \xa0\xff ~ \\\" '"));
  for (const char* bad : {"line\nbreak", "tab\there", "\x7f", "\x80", "\x9f", "\x01"}) {
    EXPECT_FALSE(IsRoomFileText(bad)) << bad;
  }
}

// Random rooms of every shape: each is written, read back, and must come back the same, with
// the same options and define names in force.
TEST(RoomFileWriter, RandomRoomsComeBackTheSame) {
  GeneratorOptions savedOptions;
  savedOptions.IndenterCount = 3;
  DefineNameTable savedNames;
  savedNames.SetFlagName(2, "input_received");
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::RandomRoom random(seed);
    const RoomDescription room = random.Room();
    const GeneratorOptions options = random.Options(savedOptions);
    DefineNameTable names;
    names.CopyNamesFrom(savedNames);
    random.ChangeNames(names);

    const std::string text = RoomFileText(room, {options, savedOptions, names, savedNames});
    const ReadBack back = Read(text, savedOptions, savedNames);
    ExpectSameRoom(back.File.Room, room);
    EXPECT_EQ(back.Options, options);
    EXPECT_TRUE(SameNames(back.Names, names));
    // Writing what was read gives the same text again.
    EXPECT_EQ(RoomFileText(back.File.Room, {back.Options, savedOptions, back.Names, savedNames}),
              text);
    if (HasFailure()) {
      break;
    }
  }
}

}  // namespace
}  // namespace quillet::roomfile
