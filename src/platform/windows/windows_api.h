#pragma once

// The one way the program includes the Windows API: Unicode (W) functions by default, without
// the rarely used parts of the API and without the min/max macros that break <algorithm>.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
