#pragma once

#include "model/generator_options.h"
#include "platform/dialog_behaviour.h"

namespace quillet {

// The Compiled Code page (113): whether compiled logic is written, and whether it may hold empty
// code blocks. Leaving the page stores it; it never refuses.
class CompiledCodePage : public platform::PropertyPageBehaviour {
 public:
  explicit CompiledCodePage(GeneratorOptions& working) : working_(working) {}

  void OnInit(platform::Window& page) override;
  bool OnKillActive(platform::Window& page) override;

 private:
  GeneratorOptions& working_;
};

}  // namespace quillet
