// A generator file that asks the user something itself.
#include "platform/ui.h"
