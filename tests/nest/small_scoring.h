// A scoring that the tests of the pick methods share.
#pragma once

#include "cfiles.h"
#include "nest/methods/methods.h"

namespace korvane::test {

/// A part of 2 by 1 beside a nest of 10 by 6.
inline Scoring scoring_for(int method) {
    return {.method = method,
            .corner = kStartBottomLeft,
            .reference = {10, 6, 0, 0},
            .centre = {5, 3},
            .placed_weight = 60,
            .part_box = {2, 1, 0, 0},
            .part_centroid = {1, 0.5f},
            .part_weight = 2};
}

}  // namespace korvane::test
