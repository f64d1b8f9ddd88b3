// A model file that includes a platform's system header.
#include <windows.h>
