#pragma once

// The executable holds the one copy of the program's libraries and the
// module with the window loads into it; what the module calls is marked
// with this and exported from the executable. Everything else stays hidden.
#define TARROWBY_EXPORT __attribute__((visibility("default")))
