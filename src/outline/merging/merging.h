// Merging: swept chains become clean loops, and loop sets are united.
//
// A loop set bounds the positions that are forbidden to the moving part's reference point, and they lie to the right of
// every loop: clockwise loops (positive area) enclose them, counter-clockwise ones enclose free positions. In an inner
// outline everything outside the loops is forbidden. The loops themselves are legal positions. Where the part fits
// exactly, free space has no width: it stays as a slit in a loop, or as a loop of no area, down to two equal points.
#pragma once

#include <cstdint>

#include "platform/plane.h"

namespace korvane {

class PointStore;

/// The orientations whose loop sets keep only the loops that no other loop contains.
struct TopOnly {
    bool upright = false;  ///< 0 and 180 degrees
    bool turned = false;   ///< 90 and 270 degrees
    bool mirrored_upright = false;
    bool mirrored_turned = false;
};

/// Which operand of a union is the addition to the other. Where their loops agree within rounding the addition gives
/// way, so that an outline which is added to again and again does not creep.
enum class Newcomer { kOne, kTwo };

/// Makes `two` the union of `one` and `two`, loop set by loop set. A store without loop sets adds nothing.
void SHPADD(PointStore& one, PointStore& two, PointStore& work, TopOnly top_only, int mask,
            Newcomer newcomer = Newcomer::kOne);

/// Turns the chains of the last sweep into loops: one new loop set of `result` for each orientation of the mask.
void UNDBOL(PointStore& result, PointStore& work, int mask);

/// Appends to `target` a loop set made of the surviving loops of one set of another store, moved by `shift`.
void CMPBOL(PointStore& target, PointStore& source, int set, Point shift);

/// Whether no loop set of the store holds a loop.
bool NOSHP(const PointStore& store);

/// How often since the library was loaded an outline could not be traced, so that a larger, safe one took its place.
std::int64_t outline_fallbacks();

}  // namespace korvane
