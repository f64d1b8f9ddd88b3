// A file of Generate's that keeps to its rules: the standard library, the model, the generators.
#include <string>

#include "compiled/logic_resource.h"
#include "model/logic_description.h"
#include "sourcegen/logic_source.h"
