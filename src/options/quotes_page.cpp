#include "options/quotes_page.h"

#include <array>
#include <cstdint>

#include "resources/dialog_templates.h"

namespace quillet {

namespace {

// A group of radio buttons: its buttons in id order, button i standing for value i, and the
// policy it shows.
struct PolicyGroup {
  std::array<int, 3> Buttons;
  std::int32_t GeneratorOptions::*Field;
};

constexpr PolicyGroup kPolicyGroups[] = {
    {{resources::kIdUnescapedQuoteEscape, resources::kIdUnescapedQuoteRemove,
      resources::kIdUnescapedQuotePrompt},
     &GeneratorOptions::UnescapedQuoteResponse},
    {{resources::kIdEscapedQuoteRemoveBackslash, resources::kIdEscapedQuoteLeaveBackslash,
      resources::kIdEscapedQuotePrompt},
     &GeneratorOptions::EscapedQuoteReponse},
};

}  // namespace

void QuotesPage::OnInit(platform::Window& page) {
  // A stored value no button stands for (settings edited by hand) leaves its group unchecked.
  for (const PolicyGroup& group : kPolicyGroups) {
    const std::int32_t value = working_.*group.Field;
    for (std::size_t i = 0; i < group.Buttons.size(); ++i) {
      page.SetChecked(group.Buttons[i], static_cast<std::int32_t>(i) == value);
    }
  }
}

bool QuotesPage::OnKillActive(platform::Window& page) {
  // The first checked button gives the value; a group with none checked keeps the stored one.
  for (const PolicyGroup& group : kPolicyGroups) {
    for (std::size_t i = 0; i < group.Buttons.size(); ++i) {
      if (page.Checked(group.Buttons[i])) {
        working_.*group.Field = static_cast<std::int32_t>(i);
        break;
      }
    }
  }
  return true;
}

}  // namespace quillet
