/*
 * Reads back the sheets that a job wrote and tests them against its order. The report names the
 * sheets and the parts left over; each sheet's nest file then gives part records, whose contours
 * become polygons with holes. Spacing, margins, shapes and counts are checked on these, and each
 * breach adds a line of text to one verdict that the steps share. Their order matters: sheets must
 * be listed before their parts are read, and parts counted before quantities are compared. Records
 * arrive through the engine's global buffers, so one is copied out before the next is read.
 */
#include "support/judge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "nstext.h"
#include "tmpstr.h"

namespace korvane::test {
namespace {

using oracle::Ring;
using oracle::Shape;

/// Far coarser than the oracle's own chords, which would make a sheet of round parts slow to judge.
constexpr double kChordErrorShare = 0.05;

/// Twice the coarse tolerance of the job's unit.
double tolerance_of(const Job& job) {
    // Both are the same length, as 0.01 inch is 0.254 mm; doubled, the checks allow 0.02 inch or
    // 0.508 mm.
    constexpr double kCoarseInches = 0.01;
    constexpr double kCoarseMillimetres = 0.254;
    return 2 * (job.metric ? kCoarseMillimetres : kCoarseInches);
}

// Flattens a contour into a ring that is closed without repeating its first point. An element's
// end is not pushed, because the next element starts there, or the ring closes there.
Ring ring_of(const Contour& contour, double tolerance) {
    Ring ring;
    for (const Element& element : contour.proper) {
        // One text or label element discards the whole contour: the empty ring fails the size test
        // in `shape_of`.
        if (element.code == kTextElement || element.attributes.kind == kLabelKind) return {};
        std::vector<PartPoint> path = element.inner;
        // With the end appended, an arc centre in the last inner place still finds the arc's end
        // at i + 1. The loop stops before the end itself.
        path.push_back(element.end);
        ring.push_back({element.start.x, element.start.y});
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            if (is_arc_centre(path[i].code)) {
                // The arc starts at the ring's last point, so the point before a centre must
                // already have been pushed. Neither the centre nor the arc's end is added here.
                oracle::append_arc(ring, {path[i].x, path[i].y, path[i].code}, {path[i + 1].x, path[i + 1].y},
                                   tolerance * kChordErrorShare);
            } else {
                ring.push_back({path[i].x, path[i].y});
            }
        }
    }
    return ring;
}

/// The contours that a record cuts: a marker that the sheet only draws is none of them. A torch copy is drawn
/// throughout, and stands for what its torch cuts.
std::vector<Contour> cut_contours(std::vector<Contour> contours) {
    const auto is_drawn = [](const Contour& contour) {
        return std::ranges::all_of(contour.proper,
                                   [](const Element& element) { return element.attributes.kind == kDrawingKind; });
    };
    // When all contours are drawn, none is erased; otherwise a torch copy would lose its whole
    // shape.
    if (!std::ranges::all_of(contours, is_drawn)) std::erase_if(contours, is_drawn);
    return contours;
}

/// The largest closed contour, with the others as its holes.
Shape shape_of(const std::vector<Contour>& contours, double tolerance) {
    std::vector<Ring> rings;
    for (const Contour& contour : contours) {
        // Fewer than three points enclose nothing. This also drops the empty rings of text
        // contours.
        if (Ring ring = ring_of(contour, tolerance); ring.size() >= 3) rings.push_back(std::move(ring));
    }
    if (rings.empty()) return {};
    // Sorts by falling area whatever the direction of the rings, so the outer contour comes first.
    // The others become holes by size alone; whether they lie inside it is not tested.
    std::ranges::sort(rings, {}, [](const Ring& ring) { return -std::abs(oracle::signed_area(ring)); });
    return {rings.front(), {rings.begin() + 1, rings.end()}};
}

// A cheap test before the exact one: shapes are at least as far apart as their boxes. With a reach
// of 5, boxes that end at x = 100 and begin at x = 106 are passed over, since 106 > 105.
bool within_reach(const oracle::Extent& a, const oracle::Extent& b, double reach) {
    return a.xmin <= b.xmax + reach && b.xmin <= a.xmax + reach && a.ymin <= b.ymax + reach && b.ymin <= a.ymax + reach;
}

/// The pairs of the report in their order, which is all that the judge needs of its structure.
std::vector<std::pair<std::string, std::string>> report_pairs(const std::string& report) {
    // Expects at most one pair on a line: `"PlateQuantity": 3,` gives PlateQuantity and 3. Nesting
    // is lost, so the reader of the pairs must rely on their order.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& line : lines_of(report)) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.find('"', open + 1);
        // The search starts at the closing quote, so a colon within the key is not taken for the
        // separator. If a quote is missing, the later searches fail too, and the line is skipped.
        const std::size_t colon = line.find(':', close);
        if (open == line.npos || close == line.npos || colon == line.npos) continue;
        std::string_view value = stripped(std::string_view(line).substr(colon + 1));
        if (value.ends_with(',')) value = trimmed(value.substr(0, value.size() - 1));
        if (value.starts_with('"')) value = value.substr(1, value.size() - 2);
        pairs.emplace_back(line.substr(open + 1, close - open - 1), value);
    }
    return pairs;
}

// Gives the first line that matches, or null. The pointer goes into the job's own deque, so it
// holds as long as that line stays there.
const Fields* find_line(const std::deque<Fields>& lines, std::string_view field, std::string_view text) {
    const auto found = std::ranges::find_if(lines, [&](const Fields& line) { return line.text(field) == text; });
    return found == lines.end() ? nullptr : &*found;
}

// Serves for one run: the verdict builds up in a member and is moved out at the end.
class Judge {
public:
    explicit Judge(const Job& job) : job_(job), nest_(job.nest()), tolerance_(tolerance_of(job)) {}

    Verdict run() {
        read_report();
        for (JudgedSheet& sheet : verdict_.sheets) {
            read_parts(sheet);
            check_spacing(sheet);
            check_containment(sheet);
            count_parts(sheet);
        }
        // These two need the figures of all sheets, because an order or a stock may be spread over
        // several.
        check_quantities();
        check_stock();
        return std::move(verdict_);
    }

private:
    // Joins anything that can be streamed into one message. It returns nothing, so a check can
    // report and leave with `return fault(...)`.
    template <class... Items>
    void fault(const Items&... items) {
        std::ostringstream text;
        (text << ... << items);
        verdict_.faults.push_back(text.str());
    }

    // Names a part by the lower left corner of its box on the sheet, which tells copies of the
    // same part apart.
    static std::string where(const JudgedSheet& sheet, const PlacedPart& part) {
        const oracle::Extent box = oracle::extent(part.shape.outer);
        std::ostringstream text;
        text << part.name << " of " << sheet.file << " at (" << box.xmin << ", " << box.ymin << ")";
        return text.str();
    }

    // Walks the flat pairs as a small state machine. A ResultVXMFile opens a sheet, and the sheet
    // keys after it belong to that sheet until the next one; pairs before the first sheet are
    // ignored.
    void read_report() {
        const std::string report = job_.read("data/" + nest_.parameters.text("NestName") + ".json");
        if (report.empty()) fault("there is no report");
        bool in_exceptions = false;
        std::string part_left;
        for (const auto& [key, value] : report_pairs(report)) {
            const double number = std::atof(value.c_str());
            // Once set, this stays set: everything after the Exceptions key is read as parts left,
            // not as sheet data.
            in_exceptions |= key == "Exceptions";
            if (in_exceptions) {
                if (key == "PartID") part_left = value;
                // Adds up, since a part may be listed more than once. The PartID must come before
                // its Quantity.
                if (key == "Quantity") verdict_.left[part_left] += static_cast<int>(number);
            } else if (key == "ResultVXMFile") {
                verdict_.sheets.push_back({.file = value});
            } else if (!verdict_.sheets.empty()) {
                JudgedSheet& sheet = verdict_.sheets.back();
                if (key == "InventoryID") sheet.plate = value;
                if (key == "PlateQuantity") sheet.copies = static_cast<int>(number);
                if (key == "NestingMethod") sheet.method = static_cast<int>(number);
                if (key == "RemnantLength") sheet.remnant_length = number;
                if (key == "RemnantWidth") sheet.remnant_width = number;
            }
        }
    }

    void read_parts(JudgedSheet& sheet) {
        const UnitGuard guard(kLoaderUnit);
        // A missing file leaves the sheet without parts, so its plate is still checked but it adds
        // nothing to the parts made.
        if (!open_sequential(kLoaderUnit, job_.path("data/" + sheet.file), OpenAs::Existing)) {
            return fault(sheet.file, " is missing");
        }
        ReadStatus status;
        while ((status = REDPRT(kLoaderUnit)) == ReadStatus::Ok) {
            if (!is_loadable_shape()) continue;
            // NSOFF holds the lengths of texts that lie end to end. With lengths 8, 4, 6 and 3,
            // the first 12 characters are skipped, the name is the next 6 and the job the 3 after
            // them.
            const std::string_view texts = nstext.text().substr(nstext.NSOFF[1] + nstext.NSOFF[2]);
            PlacedPart part{.name = std::string(texts.substr(0, nstext.NSOFF[3])),
                            .job = std::string(texts.substr(nstext.NSOFF[3], nstext.NSOFF[4])),
                            .pose = {nstext.NSTOT[2], nstext.NSTOT[3], nstext.NSTOT[1], nstext.NSCNT != 0},
                            .torches = torches_of_record()};
            part.shape = shape_of(cut_contours(take_contours()), tolerance_);
            // A record without a closed contour, such as one of text alone, is not counted as a
            // part.
            if (!part.shape.outer.empty()) sheet.parts.push_back(std::move(part));
        }
        // The loop also ends at the normal end of the file; only an error is a fault. Parts read
        // before the error stay and are still checked.
        if (status == ReadStatus::Error) fault(sheet.file, " is damaged");
        if (sheet.parts.empty()) fault(sheet.file, " holds no part");
    }

    // The torch count is taken only when the record has at least three such values; otherwise one
    // torch is assumed.
    static int torches_of_record() { return tmpstr.NEXTW >= 3 ? tmpstr.NEXT[3] : 1; }

    void check_spacing(const JudgedSheet& sheet) {
        // Method 8 is held to the kerf, the others to the separation.
        const double gap = nest_.parameters.number(sheet.method == 8 ? "Kerf" : "Separation");
        std::vector<oracle::Extent> boxes;
        for (const PlacedPart& part : sheet.parts) boxes.push_back(oracle::extent(part.shape.outer));
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            // Stays below a, so each pair is measured once and no part against itself.
            for (std::size_t b = 0; b < a; ++b) {
                if (!within_reach(boxes[a], boxes[b], gap)) continue;
                const double clearance = oracle::clearance(sheet.parts[a].shape, sheet.parts[b].shape);
                // Overlapping parts have a negative clearance and fail here too. In millimetres, a
                // separation of 5 accepts anything from 4.492 up.
                if (clearance >= gap - tolerance_) continue;
                fault(where(sheet, sheet.parts[a]), " is ", clearance, " from ", where(sheet, sheet.parts[b]));
            }
        }
    }

    /// The region that the parts must keep the margin inside of.
    Shape outline_of(const Fields& plate) const {
        // A plate whose RemnantID names a geometry file has that shape, moved so that its box
        // starts at the origin. Only the file's first figure is used, and its holes stay as places
        // to keep clear of.
        if (const auto file = job_.geometry.find(plate.text("RemnantID")); file != job_.geometry.end()) {
            const Shape remnant = shape_of(file->second.front().contours, tolerance_);
            const oracle::Extent box = oracle::extent(remnant.outer);
            return oracle::posed(remnant, {-box.xmin, -box.ymin});
        }
        // The frame is part of the margin in `check_containment`, so only the excess of a trim
        // over it is cut off here. With a frame of 5, a trim of 20 takes off 15 and the margin
        // supplies the other 5; a trim of 3 takes off nothing.
        const auto trim = [&](const char* side) {
            return std::max(0.0, plate.number(side) - nest_.parameters.number("Frame"));
        };
        return {oracle::rectangle(plate.number("Length") - trim("LeftTrim") - trim("RightTrim"),
                                  plate.number("Width") - trim("TopTrim") - trim("BottomTrim"), trim("LeftTrim"),
                                  trim("BottomTrim"))};
    }

    void check_containment(const JudgedSheet& sheet) {
        const Fields* plate = find_line(nest_.plates, "InventoryID", sheet.plate);
        if (!plate) return fault(sheet.file, " is on the unknown plate ", sheet.plate);
        const Shape outline = outline_of(*plate);
        // Has to include the same frame that `outline_of` subtracts from the trims; change one and
        // the other must follow.
        const double margin = nest_.parameters.number("Frame") + nest_.parameters.number("Kerf");
        for (const PlacedPart& part : sheet.parts) {
            const double clearance = oracle::clearance_inside(outline, part.shape);
            if (clearance < margin - tolerance_) fault(where(sheet, part), " is ", clearance, " from the plate's edge");
        }
    }

    /// The records of a kit claim the kit's place, so only their size can be checked.
    bool is_as_ordered(const PlacedPart& part, const Fields& line) const {
        // A file may hold several shapes, and the record may be any one of them. `at` throws when
        // an ordered name has no geometry file.
        return std::ranges::any_of(job_.geometry.at(part.name), [&](const Figure& figure) {
            const Shape ordered = oracle::posed(shape_of(figure.contours, tolerance_), part.pose);
            // Moving an outline by the tolerance changes its area by about tolerance times
            // perimeter. A 100 by 50 mm rectangle may differ by 0.508 * 300 = 152.4 from its 5000.
            const double slack = tolerance_ * oracle::perimeter(ordered.outer);
            if (std::abs(oracle::area(ordered) - oracle::area(part.shape)) > slack) return false;
            // The area alone would accept a part at a wrong angle or place, so each corner of the
            // posed outline must also lie near the cut line.
            return line.text("HighVolume") == "Yes" || std::ranges::all_of(ordered.outer, [&](oracle::Spot spot) {
                       return oracle::distance(part.shape.outer, spot) <= tolerance_;
                   });
        });
    }

    /// Halves are numbered in pairs, in the order of the lines that ask for a split.
    std::string whole_of_half(int number) const {
        // A line asks for a split when its Comment reads as a number above 0. Half 3 belongs to
        // the second such line: after the first the count is 2, after the second it is 4.
        int halves = 0;
        for (const Fields& line : nest_.parts) {
            if (std::atof(line.text("Comment").c_str()) > 0 && (halves += 2) >= number) return line.text("PartName");
        }
        return "an unknown split part";
    }

    void count_parts(const JudgedSheet& sheet) {
        std::map<std::string, int> records;
        std::map<int, int> halves;
        for (const PlacedPart& part : sheet.parts) {
            // The order is searched first, so an ordered part whose name begins with SPLIT counts
            // as an ordinary part.
            if (const Fields* line = find_line(nest_.parts, "PartName", part.name)) {
                ++records[part.name];
                if (!is_as_ordered(part, *line)) fault(where(sheet, part), " is not the ordered shape at its place");
            } else if (part.name.starts_with("SPLIT")) {
                // The last three characters number the half, so SPLIT004 is half 4. The prefix
                // ensures that there are that many.
                ++halves[std::atoi(part.name.substr(part.name.size() - 3).c_str())];
            } else {
                fault(where(sheet, part), " is no part of the order");
            }
        }
        for (const auto& [name, count] : records) {
            // Each shape of a geometry file has a record of its own. Six records of a two-shape
            // file are 3 parts, or 9 on a sheet with 3 copies.
            const int shapes = static_cast<int>(job_.geometry.at(name).size());
            if (count % shapes != 0) fault(sheet.file, " lacks a shape of ", name);
            verdict_.made[name] += count / shapes * sheet.copies;
        }
        for (const auto& [number, count] : halves) {
            // Twins are an odd number and the even one after it: 3 goes with 4. They must occur
            // equally often on the same sheet.
            const auto twin = halves.find(number % 2 != 0 ? number + 1 : number - 1);
            if (twin == halves.end() || twin->second != count) fault(sheet.file, " has a half without its twin");
            // Counts the odd half only, or each pair would give two parts.
            if (number % 2 != 0) verdict_.made[whole_of_half(number)] += count * sheet.copies;
        }
    }

    void check_quantities() {
        std::map<std::string, int> ordered;
        for (const Fields& line : nest_.parts) {
            // Several lines may order the same name, so their quantities are added; a negative one
            // counts as 0.
            ordered[line.text("PartName")] += std::max(0, static_cast<int>(line.number("Quantity")));
        }
        const auto count = [](const auto& counts, const std::string& name) {
            return counts.contains(name) ? counts.at(name) : 0;
        };
        for (const auto& [name, quantity] : ordered) {
            const int made = count(verdict_.made, name);
            const int left = count(verdict_.left, name);
            // Too many is a fault as well as too few: with 6 ordered, 5 made and 1 left pass, but
            // 6 made and 1 left do not.
            if (made + left != quantity) fault(name, ": ", quantity, " ordered, ", made, " made, ", left, " left");
        }
    }

    void check_stock() {
        const std::string selection = nest_.parameters.text("PlateSel");
        // Stock is checked only when the eighth character of PlateSel is one of these four. The
        // length test must come first, as a shorter text has no such character.
        const bool minds_stock = selection.size() >= 8 && std::string_view("dDxX").find(selection[7]) != selection.npos;
        if (!minds_stock) return;
        std::map<std::string, double> stock;
        for (const Fields& plate : nest_.plates) stock[plate.text("InventoryID")] += plate.number("Quantity");
        for (const JudgedSheet& sheet : verdict_.sheets) {
            // Draws the sheets from the stock in turn, so the fault names the sheet that goes
            // below zero. From a stock of 2, sheets of 1 and 2 copies leave 1 and then -1.
            if ((stock[sheet.plate] -= sheet.copies) < 0) fault(sheet.file, " overdraws the stock of ", sheet.plate);
        }
    }

    // The job is held by reference, so it must outlive the judge, and no nest may be added
    // meanwhile.
    const Job& job_;
    const Nest& nest_;
    const double tolerance_;
    Verdict verdict_;
};

}  // namespace

// Counts records on one plate: a part of two shapes counts twice, and the sheet's copies are not
// multiplied in.
int JudgedSheet::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(parts, name, &PlacedPart::name));
}

// One corner stands for the whole part, which holds as long as its line does not cross the hole's.
// A part inside several holes still counts once.
int JudgedSheet::parts_in_holes() const {
    return static_cast<int>(std::ranges::count_if(parts, [&](const PlacedPart& part) {
        return std::ranges::any_of(parts, [&](const PlacedPart& host) {
            return &host != &part && std::ranges::any_of(host.shape.holes, [&](const Ring& hole) {
                return oracle::contains(hole, part.shape.outer.front());
            });
        });
    }));
}

// Without parts the box is inside out, from plus to minus infinity.
oracle::Extent JudgedSheet::extent() const {
    Ring corners;
    for (const PlacedPart& part : parts)
        corners.insert(corners.end(), part.shape.outer.begin(), part.shape.outer.end());
    return oracle::extent(corners);
}

int Verdict::plates() const {
    int count = 0;
    for (const JudgedSheet& sheet : sheets) count += sheet.copies;
    return count;
}

::testing::AssertionResult Verdict::sound() const {
    // Only the first ten are printed, but the heading gives the full number.
    constexpr std::size_t kMostShown = 10;
    if (faults.empty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << faults.size() << " faults:";
    for (std::size_t i = 0; i < std::min(faults.size(), kMostShown); ++i) failure << "\n  " << faults[i];
    return failure;
}

::testing::AssertionResult Verdict::complete() const {
    // Faults come before leftovers, as a faulty sheet makes the counts doubtful. With neither,
    // `sound` gives the success.
    if (!faults.empty() || left.empty()) return sound();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "parts are left:";
    for (const auto& [name, quantity] : left) failure << " " << quantity << " of " << name;
    return failure;
}

Verdict judge(const Job& job) { return Judge(job).run(); }

}  // namespace korvane::test
