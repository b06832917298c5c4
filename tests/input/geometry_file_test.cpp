/*
 * Checks that shapes survive a trip through a geometry file and that damaged files are refused.
 * The fixture writes raw bytes to a file, opens it on one unit and lets REDPRT fill the global
 * current part; written goes the other way through WRTPAR. Reading leaves the unit open, so a
 * further REDPRT continues with the next shape. Damage is made by patching a valid sample at a
 * record and value index, which ties the record numbers here to that sample's layout.
 */
#include "input/geometry_file/geometry_file.h"

#include <gmock/gmock.h>

#include <cstring>
#include <limits>
#include <random>

#include "WARNIN.h"
#include "cfiles.h"
#include "input/mirroring/mirroring.h"
#include "input/simplify/simplify.h"
#include "nstext.h"
#include "support/figures.h"
#include "support/scratch.h"
#include "tmpstr.h"
#include "txtcom.h"

namespace korvane::test {
namespace {

using ::testing::HasSubstr;

constexpr int kUnit = 18;

// Records of the sample, counted from 0: the data of each array follows its header.
enum Record { kFormat = 0, kPoints = 2, kElements = 4, kContours = 6, kMeasures = 8, kCentres = 12 };
enum MoreRecords { kPoolCodes = 16, kListStarts = 18, kTextHeader = 19, kTextWords = 22 };

/// Elements: 1 and 2 the arcs of a hole, 3 a text, 4 the outline as a polyline.
Figure sample() {
    Figure figure(rectangle(40, 20), {circle(3, {10, 10})});
    figure.text("HELLO", {20, 5}, 2, 30);
    const PartPoint origin{0, 0, 7};
    // The polyline runs to 30, 20, round a half circle about 30, 10 and back along the bottom. It
    // reaches x 40, so the box of the 40 by 20 rectangle it replaces still holds.
    figure.contours.back().proper = {
        {kPolylineElement, origin, origin, {4, 2, 1}, {{0, 20}, {30, 20}, {30, 10, 0, 1}, {30, 0}}, 1}};
    return figure;
}

/// Where the data of a record starts.
std::size_t offset_of(const std::string& bytes, int record) {
    std::size_t at = 0;
    for (; record > 0; --record) {
        int32_t size;
        // Copied rather than read through a pointer, since a record may start at an address unfit
        // for an int32_t.
        std::memcpy(&size, &bytes[at], sizeof size);
        at += static_cast<std::size_t>(size) + 8;
    }
    return at + 4;
}

template <class Value>
std::string patched(std::string bytes, int record, int value_index, Value value) {
    std::memcpy(&bytes[offset_of(bytes, record) + value_index * sizeof value], &value, sizeof value);
    return bytes;
}

std::string record_of(std::vector<int32_t> words) {
    // Taken before the counts are added, because they do not include themselves.
    const auto size = static_cast<int32_t>(4 * words.size());
    words.insert(words.begin(), size);
    words.push_back(size);
    return {reinterpret_cast<const char*>(words.data()), 4 * words.size()};
}

class GeometryFile : public CoreTest {
protected:
    // Returns the status of the first shape only. The unit is closed first so that the file can be
    // replaced.
    ReadStatus read(const std::string& file_bytes) {
        close_unit(kUnit);
        delete_file(path);
        write_file(path, file_bytes);
        EXPECT_TRUE(open_sequential(kUnit, path, OpenAs::Existing));
        return REDPRT(kUnit);
    }

    std::string written() {
        EXPECT_TRUE(open_sequential(kUnit, path, OpenAs::Replacement));
        EXPECT_TRUE(WRTPAR(kUnit));
        EXPECT_TRUE(close_unit(kUnit));
        return read_file(path);
    }

    const std::string path = folder / "A.VXM";
    const std::string bytes = geometry_bytes(sample(), "SAMPLE");
};

TEST_F(GeometryFile, ReadsAShapeAndWritesTheSameBytes) {
    ASSERT_EQ(read(bytes), ReadStatus::Ok);
    EXPECT_EQ(REDPRT(kUnit), ReadStatus::End);
    EXPECT_EQ(boltmp.PNAME, "SAMPLE");
    EXPECT_EQ(contour_at(3), sample().contours[2]);
    EXPECT_EQ(txtcom.text(1), "HELLO");
    EXPECT_EQ(txtcom.TXANG[1], 30);
    EXPECT_EQ(written(), bytes);

    ASSERT_EQ(read(geometry_bytes({})), ReadStatus::Ok);
    EXPECT_EQ(boltmp.next_element(), 1);
    EXPECT_EQ(written(), geometry_bytes({}));
}

TEST_F(GeometryFile, ExtensionAndNestTextRaiseTheFormatAndTravelUnchanged) {
    make_current(sample());
    tmpstr.NEXTW = 2;
    tmpstr.NEXT[1] = 11;
    tmpstr.NEXT[2] = -12;
    // Extension words raise the format to 15 and nest text to 16, so shapes without them keep the
    // lower number.
    EXPECT_THAT(written(), ::testing::StartsWith(record_of({15})));
    nstext.NSTOT[2] = 12.5;
    nstext.set_text("ABCDE");
    const std::string full = written();
    EXPECT_THAT(full, ::testing::StartsWith(record_of({16})));
    EXPECT_THAT(full, HasSubstr(record_of({2, 4}) + record_of({11, -12}) + record_of({14, 4})));

    // A higher format brings further records that the reader does not use. It must pass over them
    // exactly, or the next shape would be read from the wrong place.
    const std::string later = patched(full, kFormat, 0, 18) + record_of({1, 4}) + record_of({5}) + record_of({1, 2});
    ASSERT_EQ(read(later + bytes), ReadStatus::Ok);
    EXPECT_EQ(tmpstr.NEXT[2], -12);
    EXPECT_EQ(nstext.NSTOT[2], 12.5);
    EXPECT_EQ(nstext.text(), "ABCDE");
    ASSERT_EQ(REDPRT(kUnit), ReadStatus::Ok);
    // A shape without these arrays must clear what the shape before it left in the globals.
    EXPECT_EQ(tmpstr.NEXTW + nstext.NSWRDS, 0);
}

TEST_F(GeometryFile, TheOldestFormatEndsBeforeTheTexts) {
    const std::string square = geometry_bytes(rectangle(5, 5));
    constexpr int kTextHeaderOfASquare = 15;
    // The extra 4 removes the leading count of the text header as well, so the old shape ends on a
    // whole record. The reader must stop there and not take the next shape's records for texts.
    const std::string old = patched(square, kFormat, 0, 9).substr(0, offset_of(square, kTextHeaderOfASquare) - 4);
    ASSERT_EQ(read(old + bytes), ReadStatus::Ok);
    EXPECT_EQ(txtcom.NTEXT, 0);
    ASSERT_EQ(REDPRT(kUnit), ReadStatus::Ok);
    EXPECT_EQ(txtcom.NTEXT, 1);
}

TEST_F(GeometryFile, AFarShapeIsBroughtToTheOriginOnlyOnRequest) {
    const std::string far = geometry_bytes(rectangle(100, 50, {20000, 30}));
    read(far);
    EXPECT_EQ(boltmp.CBOX[1].xmin, 20000);
    // With the switch on, the shape at 20000, 30 moves to 0, 0 in both directions, but one at -50
    // is near enough to stay.
    cfiles.SW035 = 1;
    read(far);
    EXPECT_EQ(boltmp.CBOX[1], (Box{100, 50, 0, 0}));
    read(geometry_bytes(rectangle(100, 50, {-50, 30})));
    EXPECT_EQ(boltmp.CBOX[1].xmin, -50);
}

TEST_F(GeometryFile, AFileCutShortAnywhereIsDamagedNotShorter) {
    // No bytes at all is a normal end; a single byte already counts as damage.
    EXPECT_EQ(read(""), ReadStatus::End);
    for (std::size_t length = 1; length < bytes.size(); ++length) {
        ASSERT_EQ(read(bytes.substr(0, length)), ReadStatus::Error) << length;
    }
}

TEST_F(GeometryFile, CountsIndexesAndNumbersAreChecked) {
    // Each element takes five int16_t values, code first. Index 11 is thus the text number of
    // element 3 and 16 the list number of element 4. Turning element 3 into a polyline makes it
    // claim list 1, which element 4 already uses.
    const std::pair<const char*, std::string> cases[] = {
        {"huge count", patched(bytes, kPoints - 1, 0, INT32_MAX)},
        {"negative count", patched(bytes, kElements - 1, 0, -5)},
        {"count beyond its record", patched(bytes, kCentres - 1, 0, 30)},
        {"fewer elements than points", patched(bytes, kElements - 1, 0, 15)},
        {"texts without sizes", patched(bytes, kTextHeader, 0, 4)},
        {"not a number", patched(bytes, kPoints, 0, std::numeric_limits<float>::quiet_NaN())},
        {"vast centre", patched(bytes, kCentres, 1, 1e18f)},
        {"infinite area", patched(bytes, kMeasures, 0, std::numeric_limits<float>::infinity())},
        {"unknown code", patched(bytes, kElements, 0, int16_t{7})},
        {"arc centre", patched(bytes, kElements, 1, int16_t{3})},
        {"text", patched(bytes, kElements, 11, int16_t{0})},
        {"list", patched(bytes, kElements, 16, int16_t{2})},
        {"shared list", patched(bytes, kElements, 10, int16_t{kPolylineElement})},
        {"contours out of order", patched(bytes, kContours, 6, int16_t{9})},
        {"run beyond its contour", patched(bytes, kContours, 2, int16_t{4})},
        {"two centres in a row", patched(bytes, kPoolCodes, 1, int16_t{1})},
        {"list start", patched(bytes, kListStarts, 0, int16_t{0})},
        {"text beyond the pool", patched(bytes, kTextWords, 4, int16_t{10})},
        {"arrays that never come", patched(bytes, kFormat, 0, INT32_MAX)},
    };
    for (const auto& [fault, damaged] : cases) {
        EXPECT_EQ(read(damaged), ReadStatus::Error) << fault;
        // A refused shape must not leave half of its contours behind as the current part.
        EXPECT_EQ(boltmp.NCONT, 0) << fault;
    }
}

TEST_F(GeometryFile, WhateverIsAcceptedCanBeComputedWith) {
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string damaged = bytes;
        // Odd rounds write any byte; even rounds write 0 to 5, which more often gives a believable
        // count, code or index.
        damaged[random() % damaged.size()] = static_cast<char>(round % 2 ? random() : random() % 6);
        if (read(damaged) != ReadStatus::Ok) continue;
        ++accepted;
        // The results are not compared. Mirroring, boxes and simplification just have to get
        // through any shape the reader let in.
        FLPPRT();
        recompute_boxes();
        ALLSPL();
        ARCSPL();
        CMPSPL(fine_compression(), fine_compression());
    }
    // Guards against a reader so strict that the steps above hardly run.
    EXPECT_GT(accepted, 300);
}

TEST_F(GeometryFile, AFailedWriteIsLoggedAndFlagged) {
    make_current(sample());
    // The unit was never opened in this test, so the write has to fail.
    EXPECT_FALSE(WRTPAR(kUnit));
    EXPECT_TRUE(WARNIN.WARNFL);
    EXPECT_THAT(error_log(), HasSubstr("WRTPAR: CAN NOT WRITE SHAPE:"));
}

TEST_F(GeometryFile, AFullShapeRefusesMoreOnceAndStaysReadable) {
    clear_current_part();
    open_contour();
    for (int element = 0; element < kMostElements; ++element) ASSERT_TRUE(append_line({0, 0}, {1, 1}, {}));
    EXPECT_FALSE(append_line({0, 0}, {1, 1}, {}));
    EXPECT_FALSE(append_text("A", {}, {}, {}, {}));
    // Both the line and the text are refused, but the log gets one message, not one for each.
    EXPECT_THAT(lines_of(error_log()), ::testing::Contains(HasSubstr("TOO MUCH GEOMETRY")).Times(1));
    EXPECT_EQ(read(written()), ReadStatus::Ok);
}

}  // namespace
}  // namespace korvane::test
