// A plate's clamp list, taken apart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/plane.h"

namespace korvane {

enum class Edge { Left, Top, Right, Bottom };
inline constexpr std::array kEdges{Edge::Left, Edge::Top, Edge::Right, Edge::Bottom};

constexpr bool is_upright(Edge edge) { return edge == Edge::Left || edge == Edge::Right; }

/// The trim along an edge of the plate in this slot.
float trim_at(int slot, Edge edge);

/// The part of the box that lies within `depth` of an edge.
Box strip_along(const Box& box, Edge edge, float depth);

struct ClampItem {
    enum class Kind { Clamp, StairStep, Grid };

    Kind kind;
    Edge edge = Edge::Left;  ///< of a clamp
    float position = 0;      ///< of a clamp along its edge, from the plate's left or bottom side
    Box step;                ///< of a stair step
    std::string grid;        ///< a grid's six numbers
};

/// The items of the list of the plate in this slot, whose box is given. A pair that makes no sense is passed over, with
/// a warning that shows its side word in so many characters.
std::vector<ClampItem> read_clamp_list(int slot, const Box& plate, int word_width);

/// The edges that have a trim and no clamp among these: there the trim runs the whole way.
std::vector<Edge> trimmed_edges(int slot, const std::vector<Edge>& clamped);

}  // namespace korvane
