// A model file that climbs out of its folder to the platform layer.
#include "../../platform/ui.h"
