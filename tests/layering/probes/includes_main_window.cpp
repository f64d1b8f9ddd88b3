// A model file that reaches for the main window.
#include "app/main_window.h"
