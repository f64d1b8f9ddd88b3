// A model file that uses a generator.
#include "sourcegen/source_text.h"
