// The current part: the one shape in `boltmp`, `spline`, `tmpstr` and `txtcom`. Here are the questions that everyone
// asks of its contours, and the ways to build it up or rebuild it.
//
// Whatever does not fit into the tables is left out: the first time with a warning, and `boltmp.overflowed` is set.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "boltmp.h"
#include "platform/plane.h"

namespace korvane {

/// The words that say how an element is drawn and what it is for.
struct Attributes {
    int word4 = 0;
    int style = 0;
    int kind = kOutlineKind;

    bool operator==(const Attributes&) const = default;
};

/// A point of the current part with all that it carries.
struct PartPoint {
    float x = 0;
    float y = 0;
    float w = 0;
    int code = kPlainVertex;

    static constexpr PartPoint at(Point point, int code = kPlainVertex) { return {point.x, point.y, 0, code}; }
    constexpr Point point() const { return {x, y}; }
    bool operator==(const PartPoint&) const = default;
};

/// An element by value, free of the tables.
struct Element {
    int code = kLineElement;
    PartPoint start;
    PartPoint end;
    Attributes attributes;
    std::vector<PartPoint> inner;  ///< a polyline's list, or an arc's centre with the arc's code
    int index = 0;                 ///< `boltmp.EINDEX`; arcs and polylines get a new one when they are moved

    bool operator==(const Element&) const = default;
};

/// What a contour's record says beside its elements.
struct ContourFacts {
    int status = 0;
    int kind2 = 0;
    int attribute = 0;
    float area = 0;
    float length = 0;
    Box box;
    Point centroid;

    bool operator==(const ContourFacts&) const = default;
};

/// A contour by value: its three runs of elements.
struct Contour {
    ContourFacts facts;
    std::vector<Element> lead;
    std::vector<Element> proper;
    std::vector<Element> tail;

    bool empty() const { return lead.empty() && proper.empty() && tail.empty(); }
    std::array<std::vector<Element>*, 3> runs() { return {&lead, &proper, &tail}; }
    bool operator==(const Contour&) const = default;
};

/// How a text is lettered. Angles are degrees.
struct Lettering {
    float advance = 0;
    float height = 0;
    float angle = 0;
    float angle2 = 0;
    int flag = 0;
    int font = 0;
};

// Questions.

/// Whether elements of this kind are cut out, and so count for the nesting.
bool is_cut_kind(int kind);

/// Whether the kind is one that the loaders ignore.
constexpr bool EXTRAS(int kind) { return kind == kMarkerKind || kind == kGridKind || kind == kDrawingKind; }

/// Whether the element is a line whose ends agree in all three coordinates.
bool POINT(int element);

/// Whether the contour's first or last element has a cut kind.
bool is_cut_contour(int contour);

/// Whether the contour starts with a text.
bool is_text_contour(int contour);

/// Whether the contour is a single line of no length.
bool is_point_contour(int contour);

/// Whether the contour's first or last element has the label kind.
bool is_label_contour(int contour);

/// Whether the contour is nested: cut, and neither a text, a point nor a label.
bool is_outline_contour(int contour);

/// The outer outline: the last contour that is nested, or `boltmp.NCONT` when none is.
int LASHAP();

/// Whether the loaders take this record set: it has contours, and the first one's status is not negative.
inline bool is_loadable_shape() { return boltmp.NCONT > 0 && boltmp.CSTAT[1] >= 0; }

// Reading.

Element element_at(int element);
ContourFacts facts_of(int contour);
Contour contour_at(int contour);
std::vector<Contour> all_contours();

/// The contour as one list: its first point, then each element's inner points and end.
std::vector<PartPoint> points_of(int contour);

/// A contour as one list, with its record.
struct FlatContour {
    std::vector<PartPoint> points;
    ContourFacts facts;
};

/// The last contour as one list: its first point, then each element's inner points and end; empty without contours.
FlatContour GETLAS();

// Building. Each `append_` returns false when there was no room.

/// Leaves no contour, polyline, arc centre, text, font, name, extension word or nest information.
void clear_current_part();

/// Leaves no contour, polyline or arc centre.
void clear_contours();

/// Adds an empty contour after the last. Elements appended to it are its tail until `end_contour_proper` is called.
bool open_contour(const ContourFacts& facts = {});

/// Makes the elements that the last contour has so far, but for a lead, its contour proper.
void end_contour_proper();

void set_facts(int contour, const ContourFacts& facts);
void set_attributes(int element, const Attributes& attributes);

/// These add an element to the end of the last contour; there must be one.
bool append_line(Point start, Point end, const Attributes& attributes);
bool append_arc(Point start, Point centre, Point end, int direction, const Attributes& attributes);
bool append_polyline(Point start, PointView inner, Point end, const Attributes& attributes);
bool append_text(std::string_view text, const Lettering& lettering, Point anchor, Point end,
                 const Attributes& attributes);

/// Enters a text, without its trailing filler, that no element shows yet. Its number, or 0 when there is no room.
int store_text(std::string_view text, const Lettering& lettering);

/// Sets `boltmp.overflowed`, with a warning the first time. Always false, for the caller to return.
bool refuse_as_too_large();

// Rebuilding: take the contours out, change them, and move back what is to stay.

/// All contours by value; the current part keeps only its texts, name and extension words.
std::vector<Contour> take_contours();

/// Moves an element to the end of the last contour, and its arc centre or polyline to their next free places.
bool MOVELE(const Element& element);

/// Moves a contour, record and elements, to the place after the last.
bool MOVSHA(const Contour& contour);

/// Replaces the contours of the current part by these.
void put_contours(const std::vector<Contour>& contours);

/// Sets every contour's box from its elements.
void recompute_boxes();

}  // namespace korvane
