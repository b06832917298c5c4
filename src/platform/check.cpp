/*
 * Reports a broken condition on stderr with its file and line, adds a stack trace under
 * AddressSanitizer, and aborts the process.
 */
#include "platform/check.h"

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace korvane {

void assertion_failed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_print_stack_trace();
#endif
    std::abort();
}

}  // namespace korvane
