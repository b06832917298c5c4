// Assertions of the checked build. They state what must hold inside the engine; bad input is never an assertion.
#pragma once

namespace korvane {

#ifdef KORVANE_CHECKED
inline constexpr bool kCheckedBuild = true;
#else
inline constexpr bool kCheckedBuild = false;
#endif

/// Prints the broken condition and ends the process.
[[noreturn]] void assertion_failed(const char* condition, const char* file, int line);

}  // namespace korvane

#define KORVANE_ASSERT(condition) \
    ((!::korvane::kCheckedBuild || (condition)) ? void() : ::korvane::assertion_failed(#condition, __FILE__, __LINE__))
