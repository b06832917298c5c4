// Loops of independent steps that a machine with wider vector registers runs several more at a time. Such a loop is
// built twice, plain and wide, and the wide form is taken where the machine has it. Both do the same operations on the
// same values in the same order (the build contracts no product into a fused multiply-add, in either form): only how
// many go at once differs, so that every result keeps its bits on every machine. Where the wider registers could not be
// counted on to be set up right (outside ELF builds for x86-64), the plain form alone is built.
#pragma once

#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__)
#define KORVANE_WIDE_FORM 1
#define KORVANE_WIDE_TARGET [[gnu::target("avx2")]]
#else
#define KORVANE_WIDE_FORM 0
#define KORVANE_WIDE_TARGET
#endif

namespace korvane {

/// Whether this machine runs the wide forms. Asked of the processor once.
inline bool wide_form_runs() {
#if KORVANE_WIDE_FORM
    static const bool runs = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return runs;
#else
    return false;
#endif
}

}  // namespace korvane
