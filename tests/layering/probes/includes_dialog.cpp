// A model file that opens a dialog.
#include "dialogs/entry_look_dialog.h"
