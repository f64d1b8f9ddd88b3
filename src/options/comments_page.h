#pragma once

#include "model/generator_options.h"
#include "platform/dialog_behaviour.h"

namespace quillet {

// Puts the sample of the header and one-line comment styles that the two lists of the Comments
// page now show into its sample box. It follows the lists, not the stored options, so the user
// sees each choice before confirming the sheet; a list with no item selected adds nothing.
void UpdateCommentSample(platform::Window& page);

// The Comments page (111): which comments are written and in which style, with the live sample.
// It stores its controls only when the sheet closes with OK. Being the page shown first, it also
// centres the sheet over its owner, once, as the sheet opens.
class CommentsPage : public platform::PropertyPageBehaviour {
 public:
  explicit CommentsPage(GeneratorOptions& working) : working_(working) {}

  void OnInit(platform::Window& page) override;
  void OnCommand(platform::Window& page, int control, platform::Notification notification) override;
  void OnSetActive(platform::Window& page) override;
  void OnOk(platform::Window& page) override;

 private:
  void OnStyleChosen(platform::Window& page);

  GeneratorOptions& working_;
  bool sheetCentred_ = false;
};

}  // namespace quillet
