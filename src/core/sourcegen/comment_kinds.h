#pragma once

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
  return {options.GenerateBasicComments == 1, options.GenerateVerboseComments == 1,
          options.GenerateTODOComments == 1, options.GenerateWarningComments == 1};
}

}  // namespace quillet
