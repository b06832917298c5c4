#pragma once

namespace korvane {

/// The host's nesting switches.
struct NestingOptions {
    int GRAIN = 0;  ///< 1 when the material has a grain
};
inline NestingOptions NESTING_OPTIONS;

}  // namespace korvane
