/*
 * Checks the values a new GeneratorOptions holds and the kOptionFields table, which ties a saved
 * name to a struct member and a kind. The tests read options through the table's member pointers,
 * so table and struct are checked against each other. LoadedOptionValue then turns a stored number
 * into an option value according to the field's kind.
 */
#include "model/generator_options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillet {
namespace {

TEST(GeneratorOptions, DefaultsAreThoseOfAFreshInstall) {
  const GeneratorOptions options;
  EXPECT_EQ(options.IndenterCount, 2);
  EXPECT_EQ(options.UnescapedQuoteResponse, 2);
  EXPECT_EQ(options.EscapedQuoteReponse, 2);
  EXPECT_EQ(options.WriteToClipboard, 0);
  EXPECT_EQ(options.AllowEmptyCodeBlocks, 0);
  for (const auto field :
       {&GeneratorOptions::HeaderCommentStyle, &GeneratorOptions::OneLineCommentStyle,
        &GeneratorOptions::TabsOrSpaces, &GeneratorOptions::CurlyBraceStyle}) {
    EXPECT_EQ(options.*field, 0);
  }
  // The two flags left out start at 0, as checked above; a flag added to the table later has to
  // start at 1 or be named here.
  for (const OptionField& field : kOptionFields) {
    if (field.Kind == OptionKind::Flag && field.Name != "WriteToClipboard" &&
        field.Name != "AllowEmptyCodeBlocks") {
      EXPECT_EQ(options.*field.Field, 1) << field.Name;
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
