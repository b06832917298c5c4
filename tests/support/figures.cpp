/*
 * Builds test figures out of point paths and turns them into the bytes of a geometry file.
 * contour_of() measures a path and cuts it into elements, and a Figure collects such contours with
 * its outline last. geometry_bytes() spreads them over the flat arrays of GeometryArrays, whose
 * entries refer to each other by numbers counted from 1, and wraps the arrays in length-marked
 * records. The last functions exchange figures with the engine's current part, which is global
 * state that each of them reads or replaces.
 */
#include "support/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "input/geometry_file/geometry_file.h"
#include "support/oracle.h"
#include "txtcom.h"

namespace korvane::test {

namespace {

using oracle::Spot;

/// The path with its arcs as fine chords, its last point kept also where it closes the path.
oracle::Ring traced(PointView path) {
    oracle::Ring spots;
    for (int at = 1; at <= path.size(); ++at) {
        const Vertex& vertex = path[at];
        // An arc runs from the spot traced last to the vertex after its centre, so a centre can be
        // neither the first nor the last vertex.
        if (is_arc_centre(vertex)) {
            oracle::append_arc(spots, {vertex.x, vertex.y, vertex.code}, {path[at + 1].x, path[at + 1].y});
        } else {
            spots.push_back({vertex.x, vertex.y});
        }
    }
    return spots;
}

// Sums signed triangles between the origin and each edge, positive for clockwise paths. A
// rectangle from (0, 0) to (100, 40) gets 2000 from its top edge and 2000 from its right edge:
// area 4000, centroid (50, 20).
ContourFacts measured(PointView path) {
    const oracle::Ring spots = traced(path);
    Box box = Box::at(path.front().point());
    double area = 0;
    double length = 0;
    Spot moment{};
    for (std::size_t at = 0; at < spots.size(); ++at) {
        const Spot a = spots[at];
        // The last spot is joined to the first for the area only; the length leaves this step out,
        // so an open path keeps its own length.
        const Spot b = spots[(at + 1) % spots.size()];
        const double triangle = (b.x * a.y - a.x * b.y) / 2;
        area += triangle;
        moment = {moment.x + triangle * (a.x + b.x) / 3, moment.y + triangle * (a.y + b.y) / 3};
        if (at + 1 < spots.size()) length += std::hypot(b.x - a.x, b.y - a.y);
        box = box.joined(Box::at({static_cast<float>(a.x), static_cast<float>(a.y)}));
    }
    // A straight or empty path has no area to divide by, so the middle of its box stands in for
    // the centroid.
    const Point centroid = std::abs(area) < 1e-6
                               ? box.centre()
                               : Point{static_cast<float>(moment.x / area), static_cast<float>(moment.y / area)};
    return {.area = static_cast<float>(area), .length = static_cast<float>(length), .box = box, .centroid = centroid};
}

// The values as they lie in memory, in the byte order of the machine.
template <class Value>
std::string bytes_of(const std::vector<Value>& values) {
    return values.empty() ? ""
                          : std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value));
}

// Puts the byte count before and after the data, each as four bytes: a single int32_t makes a
// record of 12 bytes.
std::string record(const std::string& data) {
    const std::string size = bytes_of<int32_t>({static_cast<int32_t>(data.size())});
    return size + data + size;
}

// A record with the count and the bytes per value, then one with the data. An empty array has the
// first record only.
std::string array(std::size_t count, int value_bytes, const std::string& data) {
    return record(bytes_of<int32_t>({static_cast<int32_t>(count), value_bytes})) + (data.empty() ? "" : record(data));
}

template <class Value>
std::string array(const std::vector<Value>& values) {
    return array(values.size(), sizeof(Value), bytes_of(values));
}

// Casts every item to the type of the list, so numbers that go into an int16_t list must not
// exceed 32767.
template <class Value, class... Items>
void add(std::vector<Value>& values, Items... items) {
    (values.push_back(static_cast<Value>(items)), ...);
}

/// The arrays of a record set up to the texts.
struct GeometryArrays {
    // Rows have a fixed width: six points for each element, eight measures for each contour, three
    // centres for each arc and three pool values for each polyline point.
    std::vector<float> points, measures, centres, pool;
    std::vector<int16_t> elements, contours, pool_codes, list_starts;

    // Five words describe an element, so with ten words stored the next element is number 3.
    std::size_t next_element() const { return elements.size() / 5 + 1; }

    // What the index word refers to depends on the code: the row in `centres` for an arc, the
    // entry in `list_starts` for a polyline, and otherwise the element's own index, which for a
    // text is its number.
    void add_element(const Element& element) {
        std::size_t index = static_cast<std::size_t>(element.index);
        if (is_arc(element.code)) {
            add(centres, element.inner[0].x, element.inner[0].y, element.inner[0].w);
            index = centres.size() / 3;
        } else if (element.code == kPolylineElement) {
            // Must come before the points are added, while the pool's size still tells where they
            // will begin: lists of 4 and 3 points start at 1 and 5.
            add(list_starts, pool_codes.size() + 1);
            index = list_starts.size();
            for (const PartPoint& point : element.inner) {
                add(pool, point.x, point.y, point.w);
                add(pool_codes, point.code);
            }
        }
        add(points, element.start.x, element.start.y, element.start.w, element.end.x, element.end.y, element.end.w);
        add(elements, element.code, index, element.attributes.style, element.attributes.word4, element.attributes.kind);
    }

    void add_contour(const Contour& contour) {
        // All three runs store a start, even empty ones. For a first contour of four lines without
        // lead or tail the starts are 1, 1 and 5.
        for (const std::vector<Element>* run : {&contour.lead, &contour.proper, &contour.tail}) {
            add(contours, next_element());
            for (const Element& element : *run) add_element(element);
        }
        const ContourFacts& facts = contour.facts;
        add(contours, facts.status, facts.kind2, facts.attribute);
        add(measures, facts.area, facts.length, facts.box.xmax, facts.box.ymax, facts.box.xmin, facts.box.ymin,
            facts.centroid.x, facts.centroid.y);
    }
};

std::string text_arrays(std::vector<Figure::Text> texts) {
    std::vector<float> reals;
    std::vector<int16_t> words;
    std::string pool;
    // A blank text closes the list, so the arrays are never empty and the last real text is
    // followed by a start too: "TAG" alone gives the starts 1 and 4.
    texts.emplace_back();
    for (const auto& [characters, lettering] : texts) {
        add(reals, lettering.height, lettering.advance, lettering.angle2, lettering.angle);
        add(words, lettering.flag, pool.size() + 1, lettering.font);
        pool += characters;
    }
    // The characters are stored in groups of four, so the pool is filled up with spaces: 3
    // characters become 4, and 8 stay 8.
    pool.resize((pool.size() + 3) / 4 * 4, ' ');
    return array(reals) + array(words) + array(pool.size() / 4, 4, pool) + array<int16_t>({1}) + array(0, 4, "");
}

// Keeps the outline last. In a figure without contours the new one simply becomes the first.
void insert_before_outline(Figure& figure, Contour contour) {
    figure.contours.insert(figure.contours.end() - (figure.contours.empty() ? 0 : 1), std::move(contour));
}

}  // namespace

PointList reversed(PointList path) {
    std::ranges::reverse(path);
    // A centre still stands between the same two points, but its arc is now run the other way,
    // which the sign of the code expresses.
    for (Vertex& vertex : path) vertex.code = -vertex.code;
    return path;
}

// Needs at least one vertex. A negative area means the path was given counter-clockwise: (0, 0),
// (0, 9), (9, 0) has area 40.5 and stays, its reverse has -40.5 and is turned round.
PointList polygon(PointList vertices) {
    if (vertices.back() != vertices.front()) vertices.push_back(vertices.front());
    return measured(vertices).area < 0 ? reversed(vertices) : vertices;
}

PointList rectangle(float length, float width, Point corner) {
    const auto [x, y] = corner;
    return {{x, y}, {x, y + width}, {x + length, y + width}, {x + length, y}, {x, y}};
}

PointList rounded_rectangle(float length, float width, float radius, Point corner) {
    const Box out{corner.x + length, corner.y + width, corner.x, corner.y};
    // The corners of the inner box are the arc centres, so the radius may be at most half the
    // shorter side.
    const Box in = out.grown(-radius);
    return {{out.xmin, in.ymin}, {out.xmin, in.ymax}, {in.xmin, in.ymax, kClockwiseCentre},
            {in.xmin, out.ymax}, {in.xmax, out.ymax}, {in.xmax, in.ymax, kClockwiseCentre},
            {out.xmax, in.ymax}, {out.xmax, in.ymin}, {in.xmax, in.ymin, kClockwiseCentre},
            {in.xmax, out.ymin}, {in.xmin, out.ymin}, {in.xmin, in.ymin, kClockwiseCentre},
            {out.xmin, in.ymin}};
}

// Two half circles, because a single arc would have the same start and end point.
PointList circle(float radius, Point centre) {
    const Vertex east{centre.x + radius, centre.y};
    const Vertex middle = vertex_at(centre, kClockwiseCentre);
    return {east, middle, {centre.x - radius, centre.y}, middle, east};
}

Contour contour_of(PointView path, const Attributes& attributes) {
    Contour contour{measured(path)};
    for (int at = 1; at < path.size(); ++at) {
        Element element{.start = PartPoint::at(path[at].point()), .attributes = attributes};
        if (is_arc_centre(path[at + 1])) {
            // Steps onto the centre, so that path[at + 1] is the arc's end; the loop then moves on
            // to that end as the next start. The five vertices of a circle give two elements.
            element.code = path[++at].code;
            element.inner = {PartPoint::at(path[at].point(), element.code)};
        }
        element.end = PartPoint::at(path[at + 1].point());
        contour.proper.push_back(element);
    }
    return contour;
}

Figure::Figure(const PointList& outer, const std::vector<PointList>& holes) {
    // Holes are given clockwise but stored the other way round, which makes their area negative.
    for (const PointList& hole : holes) contours.push_back(contour_of(reversed(hole)));
    contours.push_back(contour_of(outer));
}

Figure& Figure::mark(const PointList& path, const Attributes& attributes) {
    insert_before_outline(*this, contour_of(path, attributes));
    return *this;
}

Figure& Figure::text(std::string_view characters, Point anchor, float height, float angle, int kind) {
    // The text is stored first, so that the size of the list is the number its element refers to.
    texts.push_back({std::string(characters), {height, height, angle}});
    const PartPoint at = PartPoint::at(anchor);
    const Element element{kTextElement, at, at, {.kind = kind}, {}, static_cast<int>(texts.size())};
    // The advance equals the height: "TAG" at height 8 is 24 long.
    const float length = height * static_cast<float>(characters.size());
    insert_before_outline(*this, {{.length = length, .box = Box::at(anchor), .centroid = anchor}, {}, {element}});
    return *this;
}

std::string geometry_bytes(const Figure& figure, std::string_view name) {
    GeometryArrays arrays;
    for (const Contour& contour : figure.contours) arrays.add_contour(contour);
    return record(bytes_of<int32_t>({14})) + array(arrays.points) + array(arrays.elements) + array(arrays.contours) +
           array(arrays.contours.size(), 4, bytes_of(arrays.measures)) + array(1, 16, padded(name, 16)) +
           array(arrays.centres) + array(arrays.pool) + array(arrays.pool_codes) + array(arrays.list_starts) +
           text_arrays(figure.texts);
}

void make_current(const Figure& figure) {
    clear_current_part();
    // Stored in list order, because text elements refer to their texts by number.
    for (const Figure::Text& text : figure.texts) store_text(text.characters, text.lettering);
    put_contours(figure.contours);
}

Figure current_figure() {
    Figure figure;
    figure.contours = all_contours();
    // The text tables count from 1, so text `t` lands at texts[t - 1] and the elements' numbers
    // still fit.
    for (int t = 1; t <= txtcom.NTEXT; ++t) {
        figure.texts.push_back({std::string(txtcom.text(t)),
                                {txtcom.TXVAL2[t], txtcom.TXHGT[t], txtcom.TXANG[t], txtcom.TXANG2[t], txtcom.TXFLAG[t],
                                 txtcom.TXFONT[t]}});
    }
    return figure;
}

std::vector<Figure> read_figures(const std::string& path) {
    constexpr int kUnit = 99;
    const UnitGuard closer(kUnit);
    EXPECT_TRUE(open_sequential(kUnit, path, OpenAs::Existing)) << path;
    std::vector<Figure> figures;
    ReadStatus status;
    while ((status = REDPRT(kUnit)) == ReadStatus::Ok) figures.push_back(current_figure());
    // Reading stops at the first status other than Ok, and only the end of the file is a good
    // reason. The figures read until then are returned all the same.
    EXPECT_EQ(status, ReadStatus::End) << path;
    return figures;
}

}  // namespace korvane::test
