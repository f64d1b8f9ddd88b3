#include "options/source_code_page.h"
#include "model/flags.h"

#include <array>
#include <string>

#include "definenames/define_name_editor.h"
#include "options/options_page_controls.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;

// The items of the two lists, in value order.
constexpr std::array<std::string_view, 2> kTabsOrSpacesLabels = {"Spaces", "Tabs"};
constexpr std::array<std::string_view, 2> kCurlyBraceStyleLabels = {"next line", "same line"};

constexpr FlagControl kSourceFlags[] = {
    {resources::kIdUseDefineNames, &GeneratorOptions::UseDefineNames},
    {resources::kIdWriteToFile, &GeneratorOptions::WriteToFile},
    {resources::kIdWriteToClipboard, &GeneratorOptions::WriteToClipboard},
    {resources::kIdGenerateSource, &GeneratorOptions::GenerateSource},
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::int32_t IndenterCountFromText(std::string_view text) {
  std::int32_t count = 0;
  for (const char c : text.substr(0, kIndenterCountDigits)) {
    if (!IsDigit(c)) {
      break;
    }
    count = count * 10 + (c - '0');
  }
  return count;
}

void SourceCodePage::OnInit(Window& page) {
  ShowChoice(page, resources::kIdTabsOrSpaces, kTabsOrSpacesLabels, working_.TabsOrSpaces);
  ShowChoice(page, resources::kIdCurlyBraceStyle, kCurlyBraceStyleLabels, working_.CurlyBraceStyle);
  // The number is shown as it is held; the generator limits what one level can hold.
  page.SetText(resources::kIdIndenterCount, std::to_string(working_.IndenterCount));
  ShowFlags(page, kSourceFlags, working_);
}

void SourceCodePage::OnCommand(Window& page, int control, Notification notification) {
  static constexpr platform::CommandRoute<SourceCodePage> kRoutes[] = {
      {resources::kIdOpenDefineNameEditor, &SourceCodePage::OnEditDefineNames,
       Notification::Clicked},
  };
  platform::RouteCommand(*this, kRoutes, page, control, notification);
}

void SourceCodePage::OnEditDefineNames(Window& page) {
  // The editor's OK writes into the main table at once, whatever the sheet does afterwards.
  ShowDefineNameEditor(ui_, page, names_);
}

bool SourceCodePage::OnKillActive(Window& page) {
  Store(page);
  return ConfirmSourceDestination(page);
}

void SourceCodePage::Store(const Window& page) {
  StoreChoice(page, resources::kIdTabsOrSpaces, working_.TabsOrSpaces);
  StoreChoice(page, resources::kIdCurlyBraceStyle, working_.CurlyBraceStyle);
  StoreFlags(page, kSourceFlags, working_);
  working_.IndenterCount =
      IndenterCountFromText(page.Text(resources::kIdIndenterCount, kIndenterCountDigits));
}

bool SourceCodePage::ConfirmSourceDestination(Window& page) {
  if (!IsOn(working_.GenerateSource) || IsOn(working_.WriteToFile) ||
      IsOn(working_.WriteToClipboard)) {
    return true;
  }
  const platform::MessageAnswer answer = ui_.ShowMessage(
      &page, kNoSourceDestinationQuestion, "Question", platform::MessageButtons::YesNo);
  if (answer != platform::kAnswerYes) {
    page.Focus(resources::kIdWriteToFile);
    return false;
  }
  page.SetChecked(resources::kIdGenerateSource, false);
  working_.GenerateSource = 0;
  return true;
}

}  // namespace quillet
