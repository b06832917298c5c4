/*
 * Reads one record set of a geometry file into the current part and checks it before anyone uses
 * it. `ArrayReader` delivers the arrays in their fixed order and remembers the first fault, after
 * which all further arrays come out empty; the readers can therefore run on without testing each
 * step. Counts and ranges are checked during reading, the references between tables once
 * everything is in. The caller gets either a whole part or, on an error, an empty one.
 */
#include <cmath>
#include <cstring>
#include <new>

#include "cfiles.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/log/log.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/format.h"
#include "input/geometry_file/geometry_file.h"
#include "nstext.h"
#include "spline.h"
#include "tmpstr.h"
#include "txtcom.h"

namespace korvane {

namespace {

constexpr float kLargestMeasure = 1.0e16f;  // of an area or a length
constexpr float kFarAway = 10000;

/// Reads the arrays of one record set. After the first fault it reads nothing more, and every array is empty.
class ArrayReader {
public:
    explicit ArrayReader(int unit) : unit_(unit) {}

    bool sound() const { return sound_; }
    // Once false, `sound_` stays false whatever later conditions say.
    bool require(bool condition) { return sound_ = sound_ && condition; }

    /// The format number, unless the file ends before it.
    std::optional<int> format() {
        // The end of the file is an ordinary result only here, before a record set begins. Later
        // on `next_record` treats it as a fault.
        const ReadStatus status = read_record(unit_, record_);
        if (status == ReadStatus::End) return std::nullopt;
        return require(status == ReadStatus::Ok && record_.size() >= kWordBytes) ? take<int32_t>() : 0;
    }

    /// Moves to the data of the next array and returns its rows.
    int rows(const ArrayLayout& layout, int most) {
        // The header counts single values or whole rows, depending on the layout, and the division
        // turns that into rows. The limit is tested before the data is read, because callers write
        // entries 1 to `count` into fixed tables. An empty array has no data record, so none is
        // read for it.
        const int count = header().count / layout.counted;
        if (count == 0 || !require(count <= most)) return 0;
        // Demanding the full length here is what allows `take` and `copy` to read the rows without
        // checks of their own.
        return next_record(count * layout.stored * layout.value_bytes) ? count : 0;
    }

    void name() {
        // The header's content is not used, but its record must be read to reach the name behind
        // it.
        header();
        if (next_record(kNameRow.value_bytes)) copy(boltmp.PNAME.data(), kNameRow.value_bytes);
    }

    /// Reads past an array of a later format.
    void skip(bool is_first) {
        const Header announced = header();
        // Both factors are 32-bit numbers from the file, so the product is formed in 64 bits.
        const int64_t bytes = int64_t{announced.count} * announced.value_bytes;
        // Decides whether a data record follows the header: the first of these arrays goes by its
        // count, the others by their size in bytes. A wrong answer would put every later read one
        // record off.
        if (is_first ? announced.count < 1 : bytes < kWordBytes) return;
        try {
            next_record(0);
        } catch (const std::bad_alloc&) {
            warn("ERROR: allocating in REDPRT, size=", bytes);
            require(false);
        }
    }

    int word() { return take<int16_t>(); }
    float real() { return take<float>(); }
    float bounded(float limit = kLargestCoordinate) {
        const float value = real();
        // Written as "at most" so that a NaN, for which every comparison is false, is a fault too.
        // The value is returned all the same; the fault shows up in `sound`.
        require(std::abs(value) <= limit);
        return value;
    }
    void copy(void* target, int bytes) {
        if (bytes > 0) std::memcpy(target, record_.data() + position_, static_cast<std::size_t>(bytes));
        position_ += bytes;
    }

private:
    struct Header {
        int32_t count;
        int32_t value_bytes;
    };

    template <class Value>
    Value take() {
        Value value;
        copy(&value, sizeof value);
        return value;
    }

    bool next_record(int least_bytes) {
        position_ = 0;
        return sound_ && require(read_record(unit_, record_) == ReadStatus::Ok && std::ssize(record_) >= least_bytes);
    }

    Header header() {
        const Header announced = next_record(sizeof(Header)) ? take<Header>() : Header{};
        // A negative count is a fault and gives an empty header, and so does a failed read; to the
        // callers both look like an array without rows.
        return require(announced.count >= 0) ? announced : Header{};
    }

    int unit_;
    std::vector<std::byte> record_;
    int position_ = 0;
    bool sound_ = true;
};

template <class Reals>
int read_points(ArrayReader& file, int most, Reals& x, Reals& y, Reals& w) {
    const int points = file.rows(kPointRows, most);
    for (int point = 1; point <= points; ++point) {
        x[point] = file.bounded();
        y[point] = file.bounded();
        w[point] = file.bounded();
    }
    return points;
}

int read_words(ArrayReader& file, int most, View<int> words) {
    const int count = file.rows(kShortRows, most);
    for (int entry = 1; entry <= count; ++entry) words[entry] = file.word();
    return count;
}

/// Reads an array of 4-byte words as they stand, and returns their number.
int read_block(ArrayReader& file, void* target, int room_bytes) {
    // The limit is the target's room in whole words, so the copy cannot run past it.
    const int words = file.rows(kWordRows, room_bytes / kWordBytes);
    file.copy(target, words * kWordBytes);
    return words;
}

/// Whether the starts of `count` runs, and the end of the last, ascend within a table of so many entries.
template <class Starts>
bool runs_lie_within(const Starts& starts, int count, int entries) {
    // Takes in one start more than there are runs, the last being the end. For two runs in a table
    // of three entries, the starts 1, 3 and 4 pass, as 4 is 3 + 1. Equal neighbours are allowed
    // and mean an empty run.
    return starts[1] >= 1 && std::is_sorted(starts.begin(), starts.begin() + count + 1) &&
           starts[count + 1] <= entries + 1;
}

int read_elements(ArrayReader& file) {
    const int points = read_points(file, 2 * kMostElements, boltmp.PX, boltmp.PY, boltmp.PW);
    const int elements = file.rows(kElementRows, kMostElements);
    for (int element = 1; element <= elements; ++element) {
        // The order of this list is the order of the words within a row of the file, so it must
        // not be rearranged.
        for (auto* words : {&boltmp.ECODE, &boltmp.EINDEX, &boltmp.ESTYLE, &boltmp.EWORD4, &boltmp.EKIND}) {
            (*words)[element] = file.word();
        }
    }
    // Each element owns two points, its start and its end.
    file.require(points == 2 * elements);
    return elements;
}

void read_contours(ArrayReader& file, int elements) {
    boltmp.NCONT = file.rows(kContourWordRows, kMostContours);
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        for (auto* words :
             {&boltmp.CFIRST, &boltmp.CELEM2, &boltmp.CELEM3, &boltmp.CSTAT, &boltmp.CKIND2, &boltmp.CATTR}) {
            (*words)[contour] = file.word();
        }
    }
    // The file has no entry for the end of the last contour, so it is derived from the number of
    // elements.
    boltmp.CFIRST[boltmp.NCONT + 1] = elements + 1;

    const int measured = file.rows(kContourMeasureRows, kMostContours);
    for (int contour = 1; contour <= measured; ++contour) {
        boltmp.CAREA[contour] = file.bounded(kLargestMeasure);
        boltmp.CLEN[contour] = file.bounded(kLargestMeasure);
        // Braces make the four reads happen from left to right; as arguments in parentheses their
        // order would be open.
        boltmp.CBOX[contour] = {file.bounded(), file.bounded(), file.bounded(), file.bounded()};
        boltmp.CMOMX[contour] = file.bounded(kLargestMeasure);
        boltmp.CMOMY[contour] = file.bounded(kLargestMeasure);
    }
    file.require(measured == boltmp.NCONT && runs_lie_within(boltmp.CFIRST, boltmp.NCONT, elements));
}

void read_polylines(ArrayReader& file) {
    const int points = read_points(file, kMostPoolPoints, spline.SX, spline.SY, spline.SW);
    // The codes come in an array of their own and must match the points one to one.
    file.require(read_words(file, kMostPoolPoints, spline.SCODE) == points);
    spline.NLIST = read_words(file, kMostPoolLists, spline.SSTART);
    spline.SSTART[spline.NLIST + 1] = points + 1;
    file.require(runs_lie_within(spline.SSTART, spline.NLIST, points));
}

void read_texts(ArrayReader& file) {
    // The file has one row more than there are texts, as the last row's start marks the end of the
    // last text. Three texts take four rows, and the extra row's measures are not read.
    const int lettered = file.rows(kTextRealRows, kMostTexts + 1);
    for (int text = 1; text < lettered; ++text) {
        for (auto* reals : {&txtcom.TXHGT, &txtcom.TXVAL2, &txtcom.TXANG2, &txtcom.TXANG}) {
            (*reals)[text] = file.bounded();
        }
    }
    const int entries = file.rows(kTextWordRows, kMostTexts + 1);
    for (int text = 1; text <= entries; ++text) {
        for (auto* words : {&txtcom.TXFLAG, &txtcom.TSTART, &txtcom.TXFONT}) (*words)[text] = file.word();
    }
    txtcom.NTEXT = std::max(entries - 1, 0);
    // Without texts the first start is set here, since `store_text` appends where it points.
    if (txtcom.NTEXT == 0) txtcom.TSTART[1] = 1;
    const int characters = kWordBytes * read_block(file, txtcom.TPOOL.data(), txtcom.TPOOL.size());
    file.require((txtcom.NTEXT == 0 || lettered == entries) &&
                 runs_lie_within(txtcom.TSTART, txtcom.NTEXT, characters));
}

void read_fonts(ArrayReader& file) {
    // Fonts follow the scheme of the texts: one start more than there are fonts, and 1 as the
    // first start when there are none.
    txtcom.NFONT = std::max(read_words(file, kMostFonts + 1, txtcom.FSTART) - 1, 0);
    if (txtcom.NFONT == 0) txtcom.FSTART[1] = 1;
    const int characters = kWordBytes * read_block(file, txtcom.FPOOL.data(), txtcom.FPOOL.size());
    file.require(runs_lie_within(txtcom.FSTART, txtcom.NFONT, characters));
}

void read_nest_text(ArrayReader& file) {
    NestTextWords& words = nstext;
    // Cleared first because a block may be shorter than the structure and then fills only its
    // beginning.
    words = {};
    nstext.NSWRDS = read_block(file, &words, sizeof words);
    file.require(nstext.NSLEN >= 0 && nstext.NSLEN <= kMostNestTextBytes);
}

/// Between two arc centres there is always a vertex.
bool is_sound_list(int list) {
    // Starts as false because the element's own start point comes before the list; a centre may
    // therefore stand first, and likewise last, before the element's end. Two centres in a row are
    // refused.
    bool after_centre = false;
    for (int point = spline.SSTART[list]; point < spline.SSTART[list + 1]; ++point) {
        const int code = spline.SCODE[point];
        if (code != kPlainVertex && (after_centre || !is_arc_centre(code))) return false;
        after_centre = code != kPlainVertex;
    }
    return true;
}

/// Whether every element finds its centre, its text or a list of its own.
bool indexes_are_sound() {
    std::vector<bool> list_taken(static_cast<std::size_t>(spline.NLIST) + 1);
    for (int element = 1; element < boltmp.next_element(); ++element) {
        const int code = boltmp.ECODE[element];
        const int index = boltmp.EINDEX[element];
        if (code == kLineElement) continue;
        // An unknown code gets no entries at all, so whatever its index, the record set is
        // refused.
        const int entries = is_arc(code)               ? tmpstr.NARC
                            : code == kPolylineElement ? spline.NLIST
                            : code == kTextElement     ? txtcom.NTEXT
                                                       : 0;
        if (index < 1 || index > entries) return false;
        if (code != kPolylineElement) continue;
        // Two polylines may not share a list, whereas arcs may share a centre and texts a string.
        if (list_taken[index] || !is_sound_list(index)) return false;
        list_taken[index] = true;
    }
    return true;
}

/// Only the runs of a contour that is nested mean anything; those of a text or a drawing are brought into range.
bool settle_runs() {
    for (int contour = 1; contour <= boltmp.NCONT; ++contour) {
        const int beyond = boltmp.CFIRST[contour + 1];
        const int proper = std::clamp(boltmp.CELEM2[contour], boltmp.CFIRST[contour], beyond);
        const int tail = std::clamp(boltmp.CELEM3[contour], proper, beyond);
        if (proper == boltmp.CELEM2[contour] && tail == boltmp.CELEM3[contour]) continue;
        // Marks out of range are a fault in a nested contour of a loadable shape, where lead,
        // proper and tail matter. Elsewhere they are clamped in the same way as in `contour_at`.
        if (is_loadable_shape() && is_outline_contour(contour)) return false;
        boltmp.CELEM2[contour] = proper;
        boltmp.CELEM3[contour] = tail;
    }
    return true;
}

bool read_record_set(ArrayReader& file, int format) {
    read_contours(file, read_elements(file));
    file.name();
    tmpstr.NARC = read_points(file, kMostArcCentres, tmpstr.ACX, tmpstr.ACY, tmpstr.ACW);
    read_polylines(file);
    if (format >= kFirstFormatWithTexts) {
        read_texts(file);
        read_fonts(file);
    }
    if (format >= kFormatWithExtension) tmpstr.NEXTW = read_block(file, tmpstr.NEXT.data(), sizeof tmpstr.NEXT);
    if (format >= kFormatWithNestText) read_nest_text(file);
    // Each format number beyond the last known one stands for one more array. Two formats later
    // means two arrays to pass over, or the next record set would start in the middle. A fault
    // ends the loop, so a huge format number stops at the end of the file.
    for (int known = kFormatWithNestText; known < format && file.sound(); ++known) {
        file.skip(known == kFormatWithNestText);
    }
    // Soundness is tested first, because the other two checks use the starts and counts as indexes
    // and rely on their being in range.
    return file.sound() && indexes_are_sound() && settle_runs();
}

void bring_far_shape_to_origin() {
    // The last contour's box stands for the whole shape, so there must be a contour. With a lower
    // left corner at (20000, 50) and a length of 10, the centre lies at 20005, and the shape is
    // moved by (-20000, -50).
    const Box box = boltmp.CBOX[boltmp.NCONT];
    if (std::abs(box.centre().x) <= kFarAway && std::abs(box.centre().y) <= kFarAway) return;
    MATPRT(placement_matrix(0, false, {-box.xmin, -box.ymin}), false);
    recompute_boxes();
}

}  // namespace

ReadStatus REDPRT(int unit) {
    ArrayReader file(unit);
    const std::optional<int> format = file.format();
    // Returns before anything is cleared, so at the end of the file the part read last is still
    // there.
    if (!format) return ReadStatus::End;

    clear_current_part();
    if (!read_record_set(file, *format)) {
        // Whatever was read before the fault is dropped, so no half-filled tables remain.
        clear_current_part();
        return ReadStatus::Error;
    }
    if (cfiles.SW035 == 1 && boltmp.NCONT > 0) bring_far_shape_to_origin();
    return ReadStatus::Ok;
}

}  // namespace korvane
