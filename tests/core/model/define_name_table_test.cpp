/*
 * Checks the table of define names: its defaults, its limits on length and entry number, copying,
 * and the plain form of each entry. It also checks the two judgements on a single name, whether
 * its characters are allowed and whether a compiler could mistake it for a number or another name.
 * Entries are addressed by type and a number within that type, while the types lie one after
 * another in a shared run of slots.
 */
#include "model/define_name_table.h"

#include <gtest/gtest.h>

#include "model/confusable_define_names.h"
#include "model/exceptions.h"
#include "same_names.h"

namespace quillet {
namespace {

TEST(DefineNameTable, StartsWithTheCustomaryNames) {
  const DefineNameTable table;
  EXPECT_EQ(table.VariableName(0), "room_no");
  // Entry 24 has no customary name, so its default is the same as its plain form.
  EXPECT_EQ(table.VariableName(24), "v24");
  EXPECT_EQ(table.VariableName(26), "video_mode");
  EXPECT_EQ(table.FlagName(2), "input_recieved");
  EXPECT_EQ(table.FlagName(15), "windows_remain");
  EXPECT_EQ(table.StringName(0), "prompt_char");
  EXPECT_EQ(table.ConstantName(0), "no_edge");
  EXPECT_EQ(table.ConstantName(18), "VGA");
  EXPECT_EQ(table.ObjectName(0), "ego");
  EXPECT_TRUE(table.ListFilePath().empty());
}

TEST(DefineNameTable, TypesCoverSixtyFourSlotsInOrder) {
  int next = 0;
  for (const DefineNameTypeInfo& info : kDefineNameTypes) {
    // Each type must begin where the one before it ends. With 27 variables, 16 flags, 1 string, 19
    // constants and 1 object the first slots are 0, 27, 43, 44 and 63, and the sum is 64.
    EXPECT_EQ(info.FirstSlot, next) << info.Label;
    next += info.Count;
  }
  EXPECT_EQ(next, kDefineNameCount);
  EXPECT_EQ(kDefineNameTypes[kDefineVars].Label, "Vars");
  EXPECT_EQ(kDefineNameTypes[kDefineObjects].Label, "Objects");
}

TEST(DefineNameTable, EmptyNameRestoresTheDefaultAndLongNamesAreCut) {
  DefineNameTable table;
  table.SetFlagName(2, "got_input");
  EXPECT_EQ(table.FlagName(2), "got_input");
  table.SetFlagName(2, "");
  EXPECT_EQ(table.FlagName(2), "input_recieved");

  table.SetObjectName(0, std::string(150, 'h'));
  EXPECT_EQ(table.ObjectName(0), std::string(100, 'h'));
}

TEST(DefineNameTable, RenamingAConstantKeepsItsValue) {
  DefineNameTable table;
  table.SetConstantName(12, "west");
  EXPECT_EQ(table.ConstantName(12), "west");
  // The value is looked up by entry number in a table of its own, so code that needs the 7 does
  // not depend on the name.
  EXPECT_EQ(kDefineConstantValues[12], 7);
}

TEST(DefineNameTable, CopyingNamesKeepsTheDestinationsListPath) {
  DefineNameTable source;
  source.SetVariableName(3, "points");
  source.SetListFilePath("/elsewhere/___deflist.dat");
  DefineNameTable destination;
  destination.SetListFilePath("/home/author/___deflist.dat");
  // Only the names move across; the path says where the destination's own list is kept, and
  // copying it would point both tables at one file.
  destination.CopyNamesFrom(source);
  EXPECT_EQ(destination.VariableName(3), "points");
  EXPECT_TRUE(testing::SameNames(destination, source));
  EXPECT_EQ(destination.ListFilePath(), "/home/author/___deflist.dat");
}

TEST(DefineNameTable, EntryNumbersOutsideTheTypeThrow) {
  DefineNameTable table;
  // Variables end at 26. In the shared slots 27 is the first flag, so the check has to use the
  // type's own count and not the size of the whole table.
  EXPECT_THROW(table.VariableName(27), CArrayIndexOutOfBoundsException);
  EXPECT_THROW(table.SetStringName(1, "x"), CArrayIndexOutOfBoundsException);
  EXPECT_THROW(table.FlagName(-1), CArrayIndexOutOfBoundsException);
}

TEST(DefineNameTable, ListFilePathKeepsAt260Characters) {
  DefineNameTable table;
  table.SetListFilePath(std::string(300, 'p'));
  EXPECT_EQ(table.ListFilePath().size(), 260u);
}

TEST(IsValidDefineName, LettersDigitsUnderscoresAndPeriods) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  // A leading digit is allowed, as in 9lives, while the empty text and the single byte \xe9, a
  // letter only in some 8-bit character sets, are not.
  const Case cases[] = {
      {"room_no", true},   {"a.b", true},    {"9lives", true},   {"_", true},
      {"ABC.def_9", true}, {"", false},      {"my var", false},  {"a-b", false},
      {"caf\xe9", false},  {"tab\t", false}, {"quote\"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidDefineName(c.text), c.valid) << '"' << c.text << '"';
  }
}

TEST(MakePlainDefineNameTable, EveryEntryInItsPlainForm) {
  const DefineNameTable plain = MakePlainDefineNameTable();
  EXPECT_EQ(plain.VariableName(0), "v0");
  EXPECT_EQ(plain.VariableName(26), "v26");
  EXPECT_EQ(plain.FlagName(5), "f5");
  EXPECT_EQ(plain.StringName(0), "s0");
  // A constant's plain form is its value, not its entry number: entry 12 gives 7.
  EXPECT_EQ(plain.ConstantName(4), "4");   // left_edge
  EXPECT_EQ(plain.ConstantName(12), "7");  // left, a direction
  EXPECT_EQ(plain.ConstantName(14), "0");  // CGA
  EXPECT_EQ(plain.ObjectName(0), "o0");
}

// A name the rule allows but a compiler would take for a number or for another name, and the
// names that are no such case.
TEST(ConfusableDefineNames, TellWhyACompilerWouldMistakeAName) {
  DefineNameTable table;
  table.SetVariableName(6, "points");
  // The entries are taken once, before any renaming, so each case is judged against the same
  // names. The number passed along tells which entry is being renamed, which is why POINTS is a
  // twin of entry 6 when given to entry 5 but not when given to entry 6 itself.
  const std::vector<DefineNameEntry> entries = DefineNameEntries(table);
  struct Case {
    const char* name;
    int number;  // the Vars entry being renamed
    const char* reason;
  };
  const Case cases[] = {
      {"42", 3, "is all digits, so a compiler reads it as the number 42"},
      {"Ego", 4,
       "differs from Objects 0 \"ego\" only in letter case, so a compiler takes the two for one "
       "name"},
      {"POINTS", 5,
       "differs from Vars 6 \"points\" only in letter case, so a compiler takes the two for one "
       "name"},
      {"POINTS", 6, ""},  // the entry itself is not its own twin
      {"points", 5, ""},  // the same name twice is no difference in case
      {"room", 7, ""},
      {"v42", 7, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfusableDefineNameReason(c.name, kDefineVars, c.number, entries), c.reason)
        << c.name;
  }
}

TEST(ConfusableDefineNames, TheDefaultNamesGiveNoWarning) {
  EXPECT_TRUE(FindConfusableDefineNames(DefineNameTable()).empty());
}

}  // namespace
}  // namespace quillet
