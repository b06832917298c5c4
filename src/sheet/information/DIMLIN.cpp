/*
 * Draws a dimension as a text with an arrow to each of the two points. `DIMLIN` decides whether
 * the text fits between them, and `LODARW` draws each arrow as one polyline.
 */
#include <array>

#include "foundation/geometry/vectors/vectors.h"
#include "sheet/drawing/drawing.h"
#include "sheet/information/information.h"

namespace korvane {

void DIMLIN(std::string_view text, float height, int font, Point from, Point to, const Attributes& attributes) {
    const auto [along, length] = GTUNVC(from, to);
    const auto characters = static_cast<float>(text.size());
    // Five characters of height 2 need 16. Over a length of 30 the text fills 10 to 20 and the
    // arrows start at 9 and 21. Over a shorter length it starts 3 beyond `to`.
    const float room_needed = (characters + 3) * height;
    const Point start =
        length < room_needed ? to + along * (1.5f * height) : (from + to - along * (characters * height)) * 0.5f;

    const float degrees = ATAN2F(along.y, along.x) * 180 / const_.PI;
    LODTXT(text, {.advance = height, .height = height, .angle = degrees, .font = font},
           start + Point{along.y, -along.x} * (0.5f * height), attributes);

    const Point before_text = start - along * (0.5f * height);
    LODARW(from, before_text, height, -along, attributes);
    if (length > room_needed) {
        LODARW(to, before_text + along * ((characters + 1) * height), height, along, attributes);
    } else {
        // Both arrows share one tail beyond `to` and point back toward `from`.
        LODARW(to, before_text, height, -along, attributes);
    }
}

// `direction` must have length 1, as it sets the head's proportions. The line ends in a stroke
// across the tip, twice `size` long.
void LODARW(Point tip, Point tail, float size, Point direction, const Attributes& attributes) {
    const Point left{-direction.y, direction.x};
    const auto from_tip = [&](Point offset) { return vertex_at(tip + offset * size); };
    const std::array inner{vertex_at(tip), from_tip(left * 0.5f - direction), from_tip(left * -0.5f - direction),
                           vertex_at(tip), from_tip(left)};
    append_polyline(tail, inner, tip - left * size, attributes);
}

}  // namespace korvane
