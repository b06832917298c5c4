// The orientations that a mask allows. Its bits 1, 2, 4 and 8 are the quarter turns; a mask above 15 allows each of
// them for the mirrored part too, which is reflected in x first and turned afterwards.
#pragma once

#include <initializer_list>

namespace korvane {

inline constexpr int kQuarterTurnBits = 15;

/// Angles this close, in degrees, give the same outline.
inline constexpr float kSameAngle = 0.001f;

struct Orientation {
    bool mirrored = false;
    int quarter_turns = 0;

    /// The sweep pass that serves it; a half turn needs none of its own.
    constexpr int pass() const { return (mirrored ? 2 : 0) + quarter_turns % 2; }
};

/// Calls `visit(Orientation)` in the order of the loop sets.
template <class Visit>
void for_each_orientation(int mask, Visit&& visit) {
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < 4 && (!mirrored || mask > kQuarterTurnBits); ++turns) {
            if (mask & (1 << turns)) visit(Orientation{mirrored, turns});
        }
    }
}

}  // namespace korvane
