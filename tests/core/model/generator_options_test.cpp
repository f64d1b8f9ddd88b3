#include "model/generator_options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillet {
namespace {

// What the defaults produce is pinned by the golden files, which are generated with them; here
// each must be a value its option offers, or a fresh install would start with a setting the
// options sheet cannot show and a load would count as damaged.
TEST(GeneratorOptions, EveryDefaultIsAValueItsOptionOffers) {
  const GeneratorOptions options;
  for (const OptionField& field : kOptionFields) {
    EXPECT_GE(options.*field.Field, field.MinValue) << field.Name;
    EXPECT_LE(options.*field.Field, field.MaxValue) << field.Name;
    if (field.Kind == OptionKind::Flag) {
      EXPECT_EQ(field.MinValue, 0) << field.Name;
      EXPECT_EQ(field.MaxValue, 1) << field.Name;
    }
  }
}

TEST(OptionTable, NamesEveryFieldOnceInSavedOrder) {
  std::set<std::string_view> names;
  for (const OptionField& field : kOptionFields) {
    names.insert(field.Name);
    // Member pointers can be compared for equality but not ordered, so a std::set cannot hold them
    // as it holds the names; each pair is compared instead.
    for (const OptionField& other : kOptionFields) {
      EXPECT_TRUE(&other == &field || other.Field != field.Field) << field.Name;
    }
    EXPECT_EQ(FindOptionField(field.Name), &field);
  }
  EXPECT_EQ(names.size(), 18u);
  EXPECT_EQ(kOptionFields.front().Name, "AllowEmptyCodeBlocks");
  EXPECT_EQ(kOptionFields[11].Name, "CurlyBraceStyle");  // numbers follow the eleven flags
  EXPECT_EQ(kOptionFields.back().Name, "UnescapedQuoteResponse");
  EXPECT_EQ(FindOptionField("EscapedQuoteResponse"), nullptr);  // the saved name is spelt "Reponse"
}

TEST(OptionTable, FlagsLoadAsZeroOrOneNumbersAsStored) {
  const OptionField& header = *FindOptionField("GenerateHeader");
  const OptionField& indent = *FindOptionField("IndenterCount");
  const OptionField& style = *FindOptionField("HeaderCommentStyle");
  EXPECT_EQ(LoadedOptionValue(header, 5), 1);
  EXPECT_EQ(LoadedOptionValue(header, -1), 1);
  EXPECT_EQ(LoadedOptionValue(header, 0), 0);
  EXPECT_EQ(LoadedOptionValue(indent, 7), 7);
  EXPECT_EQ(LoadedOptionValue(style, 9), 9);
}

}  // namespace
}  // namespace quillet
