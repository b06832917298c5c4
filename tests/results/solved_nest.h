// A nest as the search leaves it, made by hand, so that its results do not change when the search does.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "cpick.h"
#include "support/scratch.h"

namespace korvane::test {

struct Pick {
    int part = 1;
    Point position;
    int torches = 1;  ///< negative when mirrored
    float spacing = 0;
    float angle = 0;
};

struct Sheet {
    int plate = 1;
    int copies = 1;
    std::vector<Pick> picks = {{}};
    int remnant_code = kNoRemnant;
    Box remnant;
    int remnant_number = 0;
};

/// The nest JOB7 in inches, with the options of a library run, and without parts, plates or sheets.
class SolvedNest : public CoreTest {
protected:
    SolvedNest();

    /// Adds a part of so many equal rectangles side by side, with its geometry file. It stays in the part page.
    int add_part(std::string_view name, float length, float width, int shapes = 1);

    /// The plate stays in the plate page.
    int add_plate(std::string_view inventory_id, float length, float width, std::string_view remnant_id = "");

    /// Appends a nest to the pass solution `cfiles.BSTSLT`.
    void commit(const Sheet& sheet);

    void leave(int part, int quantity);

    /// One part of 10 x 5 on so many sheets of 100 x 50.
    void commit_simple_sheets(int count);

    std::string read(std::string_view name) const { return read_file(folder / name); }
    std::vector<std::string> lines(std::string_view name) const { return lines_of(read(name)); }
    bool exists(std::string_view name) const;

    /// The records of a scheduler file without their filling, once their length and line end are checked.
    std::vector<std::string> records(std::string_view name, std::size_t length) const;
    std::vector<std::string> plate_records() const { return records("RSVPLT.TMP", 568); }
    std::vector<std::string> order_records() const { return records("RSVORD.TMP", 312); }

    /// The values of a key in the JSON report, as they are written.
    std::vector<std::string> json_values(std::string_view key) const;

    /// Ends the "Inputs" of a new JSON report, as the readers would, and calls `FINOUT`.
    void write_results();

    void make_unopenable(std::string_view name) const;
    void put_on_full_disk(std::string_view name) const;
};

/// Whether the text is one JSON value by the letter of RFC 8259, with nothing after it.
::testing::AssertionResult is_strict_json(std::string_view text);

}  // namespace korvane::test
