#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "idle_window.h"
#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/working_copy.h"
#include "options/options_sheet.h"
#include "resources/dialog_templates.h"
#include "sample_rooms.h"
#include "scripted_ui.h"

namespace quillet::optionsheet_test {

// The tabs of the sheet, in order.
inline constexpr int kCommentsTab = 0;
inline constexpr int kSourceCodeTab = 1;
inline constexpr int kCompiledCodeTab = 2;
inline constexpr int kQuotesTab = 3;

using testing::IdleWindow;

// Every option away from its default, each still a value the sheet offers.
inline GeneratorOptions UnusualOptions() {
  GeneratorOptions options = samples::BareOptions();
  options.HeaderCommentStyle = kHeaderEachLineSlashStar;
  options.OneLineCommentStyle = kOneLineSlashStar;
  options.TabsOrSpaces = kIndentWithTabs;
  options.IndenterCount = 7;
  options.CurlyBraceStyle = kBraceOnSameLine;
  options.UnescapedQuoteResponse = kQuoteFirstAction;
  options.EscapedQuoteReponse = kQuoteSecondAction;
  options.WriteToFile = 0;
  options.WriteToClipboard = 1;
  options.GenerateSource = 1;
  options.GenerateCompiledCode = 0;
  options.AllowEmptyCodeBlocks = 1;
  return options;
}

// The options sheet opened from a main window standing away from the screen's corner.
class OptionsSheetTest : public ::testing::Test {
 protected:
  OptionsSheetTest() { owner_.SetFrame(kOwnerFrame); }

  // Opens the sheet on options_ and names_ with the user's actions; returns its result.
  int RunSheet(testing::ScriptedUi::SheetScript script) {
    ui_.OnPropertySheet(std::move(script));
    return EditGeneratorOptions(ui_, owner_, options_, names_);
  }

  static constexpr platform::Rect kOwnerFrame{100, 60, 700, 500};

  testing::ScriptedUi ui_;
  IdleWindow idle_;
  testing::ScriptedDialog& owner_ =
      ui_.Open(resources::DialogTemplateById(resources::kMainDialog), idle_);
  GeneratorOptions options_;
  DefineNameTable names_;
};

}  // namespace quillet::optionsheet_test
