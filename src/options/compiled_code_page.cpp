#include "options/compiled_code_page.h"

#include "options/options_page_controls.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

constexpr FlagControl kCompiledFlags[] = {
    {resources::kIdGenerateCompiledCode, &GeneratorOptions::GenerateCompiledCode},
    {resources::kIdAllowEmptyCodeBlocks, &GeneratorOptions::AllowEmptyCodeBlocks},
};

}  // namespace

void CompiledCodePage::OnInit(platform::Window& page) {
  ShowFlags(page, kCompiledFlags, working_);
}

bool CompiledCodePage::OnKillActive(platform::Window& page) {
  StoreFlags(page, kCompiledFlags, working_);
  return true;
}

}  // namespace quillet
