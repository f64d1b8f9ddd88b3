// A generator file that reads an options page.
#include "options/comments_page.h"
