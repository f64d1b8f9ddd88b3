#include "options/comments_page.h"

#include "options/options_page_controls.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"
#include "sourcegen/comment_sample.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;

constexpr int kSamplePointSize = 9;

constexpr FlagControl kCommentFlags[] = {
    {resources::kIdGenerateHeader, &GeneratorOptions::GenerateHeader},
    {resources::kIdGenerateBasicComments, &GeneratorOptions::GenerateBasicComments},
    {resources::kIdGenerateVerboseComments, &GeneratorOptions::GenerateVerboseComments},
    {resources::kIdGenerateTODOComments, &GeneratorOptions::GenerateTODOComments},
    {resources::kIdGenerateWarningComments, &GeneratorOptions::GenerateWarningComments},
};

}  // namespace

void UpdateCommentSample(Window& page) {
  // The items are in value order, so a selection index is a style (and -1, none, is no style).
  const int headerStyle = page.ListSelection(resources::kIdHeaderCommentStyle);
  const int oneLineStyle = page.ListSelection(resources::kIdOneLineCommentStyle);
  page.SetText(resources::kIdCommentSample, BuildCommentSample(headerStyle, oneLineStyle));
}

void CommentsPage::OnInit(Window& page) {
  page.SetFixedPitchFont(resources::kIdCommentSample, kSamplePointSize);
  ShowFlags(page, kCommentFlags, working_);
  ShowChoice(page, resources::kIdHeaderCommentStyle, kHeaderCommentStyleLabels,
             working_.HeaderCommentStyle);
  ShowChoice(page, resources::kIdOneLineCommentStyle, kOneLineCommentStyleLabels,
             working_.OneLineCommentStyle);
  UpdateCommentSample(page);
}

void CommentsPage::OnCommand(Window& page, int control, Notification notification) {
  // Only a change of selection renews the sample; the lists' other notifications are ignored.
  static constexpr platform::CommandRoute<CommentsPage> kRoutes[] = {
      {resources::kIdHeaderCommentStyle, &CommentsPage::OnStyleChosen,
       Notification::SelectionChanged},
      {resources::kIdOneLineCommentStyle, &CommentsPage::OnStyleChosen,
       Notification::SelectionChanged},
  };
  platform::RouteCommand(*this, kRoutes, page, control, notification);
}

void CommentsPage::OnStyleChosen(Window& page) {
  UpdateCommentSample(page);
}

void CommentsPage::OnSetActive(Window& page) {
  if (sheetCentred_) {
    return;
  }
  CentreWindowOnOwner(page.TopLevel());
  sheetCentred_ = true;
}

void CommentsPage::OnOk(Window& page) {
  StoreFlags(page, kCommentFlags, working_);
  StoreChoice(page, resources::kIdHeaderCommentStyle, working_.HeaderCommentStyle);
  StoreChoice(page, resources::kIdOneLineCommentStyle, working_.OneLineCommentStyle);
}

}  // namespace quillet
