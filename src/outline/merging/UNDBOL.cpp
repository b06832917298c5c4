/*
 * Turns each swept chain into closed loops, then builds one loop set of the result for each
 * orientation of the mask. A direction is traced by cutting its chain where it crosses itself,
 * keeping the pieces with level 0 on their left and chaining these up. A single sound loop is held
 * for the result; other traces go through `work`, where they are nested and sifted. The lists in
 * `scratch` are shared by all calls, so two calls must not overlap.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "outline/merging/loops.h"
#include "outline/merging/merging.h"
#include "outline/sweep/sweep.h"

namespace korvane {
namespace {

struct Scratch {
    Chains chain;
    Crossings crossings;
    LoosePieces pieces;
    TracedLoops traced;
    Array<HeldTrace, kSweepPasses> held;  ///< the loops of the directions that go straight to the result
};
Scratch scratch;

/// The level on the left of the chain where it starts, worked back from its leftmost corner, which faces the outside.
int level_at_start(const Chains& chain, bool inner, Crossings& crossings) {
    const std::vector<Corner>& corners = chain.corners;
    // Index of the corner that closes the chain and repeats the first. The search stops before it,
    // and `leftmost + 1` is a valid index even for the last distinct corner.
    const int last = chain.chains.front().last;
    int leftmost = 0;
    for (int corner = 1; corner < last; ++corner) {
        if (corners[corner].probe.x < corners[leftmost].probe.x) leftmost = corner;
    }
    const Vector before = corners[leftmost == 0 ? last - 1 : leftmost - 1].probe;
    const bool turns_left = crossings.side(before, corners[leftmost].probe, corners[leftmost + 1].probe) > 0;

    // A right turn at the leftmost corner has the outside on its left, a left turn has it on its
    // right, one level higher than the left. So an outer outline gives 0 or -1, an inner one 1 or
    // 0.
    int level = (inner ? 1 : 0) - (turns_left ? 1 : 0);
    // Undoes the steps met between the start and the leftmost corner. With that corner at 5, a
    // point on segment 2 counts and one on segment 7 does not.
    for (const BreakPoint& point : crossings.firm) {
        if (point.segment < leftmost) level -= point.step;
    }
    return level;
}

/// Leaves the loops of a direction in `scratch.traced`.
bool trace_direction(const SweepDirection& direction, bool inner, int attempt) {
    constexpr double kScatter = 1.0 / 1024;
    if (direction.chain.size() < 3) return false;
    scratch.chain.clear();
    scratch.chain.corners = direction.chain;
    // The first attempt takes the probes as swept. Later ones shift only the probes, so the
    // corners that reach the outline stay exact.
    if (attempt > 0) {
        int index = 0;
        for (Corner& corner : scratch.chain.corners) {
            corner.probe = corner.probe + scatter(index++, attempt) * (kScatter * offseg.tolerance);
        }
    }
    scratch.chain.close_chain();
    scratch.crossings.reset(offseg.tolerance);
    // No loops at all is a sound answer for an inner outline, where nothing is free, but a failure
    // for an outer one.
    return cut_free_boundary(scratch.chain, inner, scratch.crossings, scratch.pieces) &&
           REMBAD(scratch.pieces, offseg.tolerance, scratch.traced) && (inner || !scratch.traced.entries.empty());
}

Box box_of(const SweepDirection& direction) {
    Box box = Box::at((direction.home.real + direction.near_move.real).rounded());
    for (const Corner& corner : direction.chain) box = box.joined(Box::at(corner.real.rounded()));
    return box;
}

/// Appends the loops of a direction to a new set of `work`, or holds them in `held` and leaves the set empty.
/// `last` tells that no direction is traced after this one.
void append_direction(const SweepDirection& direction, PointStore& work, bool may_hold, bool last, HeldTrace& held) {
    // Begun even when the trace is held, so that set numbers in `work` match direction numbers, as
    // `CMPBOL` is given them below.
    const int set = work.begin_set();
    held.held = false;
    for (int attempt = 0; attempt < kTraceAttempts; ++attempt) {
        if (!trace_direction(direction, work.inner(), attempt)) continue;
        if (may_hold && held.take(scratch.traced, work.inner() ? 1 : 0, offseg.tolerance, !last)) return;
        scratch.traced.append_to(work);
        SDEPTH(work, set, offseg.tolerance);
        if (OFFBAD(work, set, false, work.inner() ? 1 : 0, offseg.tolerance)) return;
        // Only a failed trace is tried again; a set that `OFFBAD` rejects goes straight to the
        // box.
        break;
    }
    fall_back_to_box(work, box_of(direction));
}

/// Where the pass's chain is moved to for an orientation.
Point shift_of(Orientation orientation) {
    const SweepPass& pass = offseg.passes[orientation.pass()];
    const Vector half_turn = orientation.quarter_turns >= 2 ? pass.start + pass.end : Vector{};
    return (pass.shift + half_turn).rounded();
}

// Held loops can only be moved by finite shifts, so one bad shift sends every direction through
// `work`.
bool shifts_are_numbers(int mask) {
    bool numbers = true;
    for_each_orientation(mask, [&](Orientation orientation) {
        const Point shift = shift_of(orientation);
        numbers = numbers && std::isfinite(shift.x) && std::isfinite(shift.y);
    });
    return numbers;
}

}  // namespace

bool cut_free_boundary(const Chains& chain, bool inner, Crossings& crossings, LoosePieces& pieces) {
    break_at_self_crossings(chain, crossings);
    const int level = level_at_start(chain, inner, crossings);
    if (crossings.doubtful) return false;

    // A chain that never crosses itself gets one break point at its first corner, with step 0, so
    // that it is cut into a single piece that starts and ends at the same junction.
    if (crossings.firm.empty()) {
        crossings.firm.push_back({0, 0, 0, 0});
        crossings.junctions.push_back(chain.corners.front().real.rounded());
    }
    SRSBRK(crossings.firm);
    pieces.reset(static_cast<int>(crossings.junctions.size()));
    const PieceWeight free_on_left = [](int left_level) { return left_level == 0 ? 1 : 0; };
    return MOVBRK(chain, chain.chains.front(), crossings.firm, level, free_on_left, crossings, pieces);
}

void UNDBOL(PointStore& result, PointStore& work, int mask) {
    INTSHP(work, result.inner());
    const bool may_hold = shifts_are_numbers(mask);
    for (int direction = 1; direction <= offseg.direction_count; ++direction) {
        const bool last = direction == offseg.direction_count;
        append_direction(offseg.directions[direction], work, may_hold, last, scratch.held[direction]);
    }

    std::array<int, kSweepPasses> set_of_pass{};
    for_each_orientation(mask, [&](Orientation orientation) {
        const SweepPass& pass = offseg.passes[orientation.pass()];
        const Vector half_turn = orientation.quarter_turns >= 2 ? pass.start + pass.end : Vector{};
        int& earlier_set = set_of_pass[orientation.pass()];
        if (earlier_set > 0) {
            // Turns come in rising order, so the earlier set is the one without the half turn and
            // already carries the pass's shift. With mask 5, turn 0 builds the set and turn 2
            // copies it, moved by `start + end` alone.
            COPBOL(result, earlier_set, half_turn.rounded());
        } else {
            const HeldTrace& held = scratch.held[pass.direction];
            if (held.held) {
                result.begin_set();
                held.append_to(result, shift_of(orientation));
            } else {
                CMPBOL(result, work, pass.direction, shift_of(orientation));
            }
            earlier_set = result.set_count();
        }
    });
}

}  // namespace korvane
