#pragma once

#include "model/generator_options.h"
#include "platform/dialog_behaviour.h"

namespace quillet {

// The Quotes page (114): the two quote policies, one group of radio buttons each. Leaving the
// page stores them; it never refuses.
class QuotesPage : public platform::PropertyPageBehaviour {
 public:
  explicit QuotesPage(GeneratorOptions& working) : working_(working) {}

  void OnInit(platform::Window& page) override;
  bool OnKillActive(platform::Window& page) override;

 private:
  GeneratorOptions& working_;
};

}  // namespace quillet
