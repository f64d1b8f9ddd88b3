#include "resources/dialog_templates.h"

#include <array>
#include <stdexcept>
#include <string>

#include "resources/dialog_template_tables.h"

namespace quillet::resources {
namespace {

constexpr std::array<const platform::DialogTemplate*, 15> kTemplates = {
    &tables::kMainDialogTemplate,
    &tables::kEgoPositionDialogTemplate,
    &tables::kEdgeCodeAdvancedDialogTemplate,
    &tables::kDefineNameEditorDialogTemplate,
    &tables::kEditDefineNameDialogTemplate,
    &tables::kEntryLookDialogTemplate,
    &tables::kUnescapedQuotesDialogTemplate,
    &tables::kFirstRoomDialogTemplate,
    &tables::kCommentsPageTemplate,
    &tables::kSourceCodePageTemplate,
    &tables::kCompiledCodePageTemplate,
    &tables::kQuotesPageTemplate,
    &tables::kEscapedQuotesDialogTemplate,
    &tables::kAboutDialogTemplate,
    &tables::kPlayRoomDialogTemplate,
};

// The same dialogs by number, ascending.
constexpr std::array<int, kTemplates.size()> kTemplateIds = {
    kMainDialog,           kEgoPositionDialog, kEdgeCodeAdvancedDialog, kDefineNameEditorDialog,
    kEditDefineNameDialog, kEntryLookDialog,   kUnescapedQuotesDialog,  kFirstRoomDialog,
    kCommentsPage,         kSourceCodePage,    kCompiledCodePage,       kQuotesPage,
    kEscapedQuotesDialog,  kAboutDialog,       kPlayRoomDialog,
};

}  // namespace

const platform::DialogTemplate& DialogTemplateById(int id) {
  for (const platform::DialogTemplate* dialog : kTemplates) {
    if (dialog->Id == id) {
      return *dialog;
    }
  }
  throw std::out_of_range("no dialog template numbered " + std::to_string(id));
}

std::span<const int> AllDialogTemplateIds() {
  return kTemplateIds;
}

}  // namespace quillet::resources
