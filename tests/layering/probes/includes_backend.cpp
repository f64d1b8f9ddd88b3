// A dialog behaviour that reaches into the Qt backend.
#include "platform/qt/qt_ui.h"
