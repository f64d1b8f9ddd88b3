#include "options/options_sheet.h"

#include "model/working_copy.h"
#include "options/comments_page.h"
#include "options/compiled_code_page.h"
#include "options/quotes_page.h"
#include "options/source_code_page.h"
#include "resources/dialog_templates.h"

namespace quillet {

int EditGeneratorOptions(platform::Ui& ui, platform::Window& owner, GeneratorOptions& options,
                         DefineNameTable& names) {
  GeneratorOptions working = options;
  CommentsPage comments(working);
  SourceCodePage sourceCode(ui, working, names);
  CompiledCodePage compiledCode(working);
  QuotesPage quotes(working);
  const platform::PropertyPage pages[] = {
      {&resources::DialogTemplateById(resources::kCommentsPage), &comments},
      {&resources::DialogTemplateById(resources::kSourceCodePage), &sourceCode},
      {&resources::DialogTemplateById(resources::kCompiledCodePage), &compiledCode},
      {&resources::DialogTemplateById(resources::kQuotesPage), &quotes},
  };
  if (ui.RunPropertySheet("Quillet Options", pages, &owner) != platform::kOkCommand) {
    return kDialogCancel;
  }
  options = working;
  return kDialogOk;
}

}  // namespace quillet
