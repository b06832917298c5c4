/*
 * Reads a slot's clamp list, a pooled text of position and side pairs separated by semicolons,
 * into typed items for both the drawing and the clamp plate. The first letter of a side word
 * chooses the kind: an edge letter for a clamp, G for a grid, S for half of a stair step. An
 * unreadable entry costs a warning and is left out, and the rest of the list is still read. The
 * edge helpers share one order of edges, which `kEdges` and `Trims` are matched to here.
 */
#include "input/clamps/clamp_list.h"

#include <optional>

#include "ckpls.h"
#include "const.h"
#include "foundation/log/log.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/clamps/clamps.h"

namespace korvane {

namespace {

// The index in "LTRB" picks from `kEdges`, so the two must keep the same order.
std::optional<Edge> edge_of(char letter) {
    const std::size_t index = std::string_view("LTRB").find(UPCASE(letter));
    return index == std::string_view::npos ? std::nullopt : std::optional(kEdges[index]);
}

struct Pair {
    float position;
    std::string side;

    // `side` must not be empty; `read_clamp_list` pads it, so even a missing field has a first and
    // second character, both blank.
    bool starts_with(char letter) const { return UPCASE(side[0]) == letter; }
};

/// Each of the two pairs draws one side of the plate's box in.
std::optional<Box> stair_step(const Box& plate, const Pair& first, const Pair& second) {
    Box step = plate;
    for (const Pair& pair : {first, second}) {
        const std::optional<Edge> edge = edge_of(pair.side[1]);
        if (!edge) {
            warn("WARNING:UNKNOWN STAIR STEP SIDE:", pair.side);
            return std::nullopt;
        }
        // Measured from the plate, not from the step so far, so the order of two different sides
        // does not matter. On a plate of 200 by 100 from the origin, "50;SL;30;SB" gives the
        // corner from (0, 0) to (50, 30).
        const Box strip = strip_along(plate, *edge, pair.position);
        if (*edge == Edge::Left) step.xmax = strip.xmax;
        if (*edge == Edge::Top) step.ymin = strip.ymin;
        if (*edge == Edge::Right) step.xmin = strip.xmin;
        if (*edge == Edge::Bottom) step.ymax = strip.ymax;
    }
    return step;
}

}  // namespace

std::string ADRPCP(int slot) { return PS2STR(ckpls.CLAMPL[slot], 256); }

float trim_at(int slot, Edge edge) {
    const Trims& trims = ckpls.TRIM[slot];
    return std::array{trims.left, trims.top, trims.right, trims.bottom}[static_cast<std::size_t>(edge)];
}

Box strip_along(const Box& box, Edge edge, float depth) {
    Box strip = box;
    switch (edge) {
        case Edge::Left: strip.xmax = box.xmin + depth; break;
        case Edge::Top: strip.ymin = box.ymax - depth; break;
        case Edge::Right: strip.xmin = box.xmax - depth; break;
        case Edge::Bottom: strip.ymax = box.ymin + depth; break;
    }
    return strip;
}

std::vector<ClampItem> read_clamp_list(int slot, const Box& plate, int word_width) {
    const std::string list = ADRPCP(slot);
    const auto pair_at = [&](int field) {
        return Pair{RELTOK(list, ';', field), padded(STRTOK(list, ';', field + 1), word_width)};
    };

    std::vector<ClampItem> items;
    // A blank list counts as one field and yields no items; a last position without a side is
    // passed over.
    for (int field = 1; field < NUMTOK(list, ';'); field += 2) {
        const Pair pair = pair_at(field);
        if (const std::optional<Edge> edge = edge_of(pair.side[0])) {
            items.push_back({ClampItem::Kind::Clamp, *edge, pair.position});
        } else if (pair.starts_with('G')) {
            // The position field holds the grid's numbers here. They are copied because the token
            // points into the local list.
            items.push_back({.kind = ClampItem::Kind::Grid, .grid = std::string(STRTOK(list, ';', field).text)});
        } else if (!pair.starts_with('S')) {
            warn("WARNING:UNKNOWN CLAMP SIDE:", pair.side);
        } else if (const Pair next = pair_at(field + 2); !next.starts_with('S')) {
            // The second pair is not skipped: in "50;SL;20;T" the T is read next as a clamp at 20.
            warn("WARNING:BAD FORMAT ON STAIR STEP:", next.side);
        } else {
            // Both pairs are used up even when the step is refused, so its second half cannot
            // start another step.
            field += 2;
            const std::optional<Box> step = stair_step(plate, pair, next);
            if (step) items.push_back({.kind = ClampItem::Kind::StairStep, .step = *step});
        }
    }
    return items;
}

std::vector<Edge> trimmed_edges(int slot, const std::vector<Edge>& clamped) {
    std::vector<Edge> edges;
    // Walking `kEdges` gives each edge at most once and in a fixed order, however often it was
    // clamped.
    for (const Edge edge : kEdges) {
        if (trim_at(slot, edge) > const_.TOL && std::ranges::count(clamped, edge) == 0) edges.push_back(edge);
    }
    return edges;
}

}  // namespace korvane
