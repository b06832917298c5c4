// A sheet being written: its files are open, and what the routines put there can be read back as values.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "WARNIN.h"
#include "cinfrm.h"
#include "cmach.h"
#include "diagno.h"
#include "input/geometry_file/geometry_file.h"
#include "nstext.h"
#include "platform/formats.h"
#include "sheet/parts/parts.h"
#include "support/figures.h"
#include "support/scratch.h"
#include "tmpstr.h"

namespace korvane::test {

struct DrawnText {
    std::string text;
    Point at;
    Lettering lettering;
    Attributes attributes;
};

// Joins the three parts in drawing order. Positions in the result differ from positions in the
// tail alone, which some tests index directly.
inline std::vector<Element> elements_of(const Contour& contour) {
    std::vector<Element> all = contour.lead;
    all.insert(all.end(), contour.proper.begin(), contour.proper.end());
    all.insert(all.end(), contour.tail.begin(), contour.tail.end());
    return all;
}

/// One record of a nest file.
struct SheetRecord : Figure {
    std::string name;
    // Indexed from 1. Real values are stored by their bits and need std::bit_cast to be read.
    GrowingArray<int32_t> words;
    NestText information;

    /// The texts that elements show; of one kind only, when that is given.
    std::vector<DrawnText> drawn(int kind = -1) const {
        std::vector<DrawnText> found;
        for (const Contour& contour : contours) {
            for (const Element& element : elements_of(contour)) {
                // Only a kind of 0 or more narrows the search, which is why -1 can stand for no
                // choice.
                if (element.code != kTextElement || (kind >= 0 && element.attributes.kind != kind)) continue;
                // Elements number their texts from 1, while the table counts from 0.
                const Text& text = texts[element.index - 1];
                found.push_back({text.characters, element.start.point(), text.lettering, element.attributes});
            }
        }
        return found;
    }

    std::vector<std::string> lines(int kind = -1) const {
        std::vector<std::string> found;
        for (const DrawnText& text : drawn(kind)) found.push_back(text.text);
        return found;
    }

    std::string characters(int first_word, int last_word) const {
        // Both ends are included, so words 4 to 15 give 48 characters. Nothing checks the range:
        // the caller must know that the record has that many words.
        return {reinterpret_cast<const char*>(&words[first_word]), 4u * (last_word - first_word + 1)};
    }
};

// REDPRT puts what it reads into shared state: the current figure, PNAME, NEXT and nstext. Each
// record is therefore copied out before the next read, and a caller that needs its own current
// part must load it again afterwards.
inline std::vector<SheetRecord> read_sheet(const std::string& path) {
    std::vector<SheetRecord> records;
    EXPECT_TRUE(open_sequential(kLoaderUnit, path, OpenAs::Existing)) << path;
    const UnitGuard guard(kLoaderUnit);
    ReadStatus status;
    while ((status = REDPRT(kLoaderUnit)) == ReadStatus::Ok) {
        records.push_back({current_figure(), std::string(boltmp.PNAME.trimmed()), {}, nstext});
        records.back().words.append(tmpstr.NEXT.begin(), tmpstr.NEXT.begin() + tmpstr.NEXTW);
    }
    // The loop stops at whatever is not Ok. Without this check a damaged sheet would pass for one
    // with fewer records.
    EXPECT_EQ(status, ReadStatus::End);
    return records;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    // Both coordinates must be within 0.002, which leaves room for rounding in turned and scaled
    // positions.
    return std::abs(arg.x - x) < 0.002 && std::abs(arg.y - y) < 0.002;
}

class SheetTest : public CoreTest {
protected:
    static constexpr int kNestUnit = 11;

    SheetTest() {
        cinfrm = {};
        cmach = Machine();
        dimens = {};
        dimens.TXTHGT = dimens.DIMHGT = 1;
        clear_current_part();
        diagno.OUTMOD = kLibraryOutput;
        cfiles.LBLSRC = 11;
        cfiles.LBLFMT = 13;
        // Opened once per test and left open, so the side files gather the text of all calls,
        // unlike the nest file, which written_by() replaces each time.
        open_sequential(kPlacementUnit, folder / "SHEET.TXT", OpenAs::Replacement);
        open_sequential(kPartInformationUnit, folder / "SHEET.XML", OpenAs::Replacement);
    }

    /// Writes a part file, and returns a copy of the part that lies as it is drawn.
    PlacedCopy part(const std::vector<Figure>& shapes, std::string_view name = "PART") {
        // The shapes are written one after another, so their order here is their number in the
        // file. No shapes give an empty file.
        std::string bytes;
        for (const Figure& shape : shapes) bytes += geometry_bytes(shape);
        write_file(folder / concat(name, ".VXM"), bytes);
        return {.file_name = STR2PS(name), .names = {.name = STR2PS(name)}};
    }

    /// What `write()` puts into a new nest file.
    template <class Write>
    std::vector<SheetRecord> written_by(Write write) {
        open_sequential(kNestUnit, folder / "SHEET.VXM", OpenAs::Replacement);
        write();
        // The file must be closed first: read_sheet() opens it again on another unit and needs all
        // that was written.
        EXPECT_TRUE(close_unit(kNestUnit));
        return read_sheet(folder / "SHEET.VXM");
    }

    std::vector<SheetRecord> output(const PlacedCopy& copy) {
        return written_by([&] { OUTPRT(kNestUnit, copy); });
    }

    std::vector<std::string> side_file(int unit) const {
        // The unit is still open for writing, so its buffered lines have to reach the file before
        // it is read by name.
        flush_unit(unit);
        return lines_of(read_file(folder / (unit == kPlacementUnit ? "SHEET.TXT" : "SHEET.XML")));
    }
};

}  // namespace korvane::test
