#pragma once

#include "model/flags.h"
#include "model/generator_options.h"

namespace quillet {

// Which of the four kinds of explanatory comment the generated source carries.
struct CommentKinds {
  bool Basic = false;
  bool Verbose = false;
  bool Todo = false;
  bool Warning = false;
};

inline CommentKinds CommentKindsFrom(const GeneratorOptions& options) {
  return {IsOn(options.GenerateBasicComments), IsOn(options.GenerateVerboseComments),
          IsOn(options.GenerateTODOComments), IsOn(options.GenerateWarningComments)};
}

}  // namespace quillet
