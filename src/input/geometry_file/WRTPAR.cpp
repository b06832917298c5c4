/*
 * Writes the current part to a unit as one record set: a format number, then arrays in a fixed
 * order. Array data passes through a single record buffer in `ArrayWriter`, which is flushed after
 * each header and after the rows that follow it. The helpers pull their values from the shared
 * tables, so these must be complete before `WRTPAR` is called. A failed write does not stop the
 * sequence; it is remembered and reported once at the end.
 */
#include "boltmp.h"
#include "foundation/log/log.h"
#include "input/geometry_file/format.h"
#include "input/geometry_file/geometry_file.h"
#include "nstext.h"
#include "spline.h"
#include "tmpstr.h"
#include "txtcom.h"

namespace korvane {

namespace {

class ArrayWriter {
public:
    explicit ArrayWriter(int unit) : unit_(unit) {}

    bool whole() const { return whole_; }

    void format(int32_t number) {
        put(&number, sizeof number);
        end_record();
    }

    /// Writes an array whose data `put_row(row)` gives, for the rows from 1.
    template <class PutRow>
    void rows(const ArrayLayout& layout, int count, PutRow&& put_row) {
        // The count is in units of `counted`, which may differ from the values stored: 4 rows of
        // `kContourMeasureRows` give 24 here, though 32 floats follow.
        const int32_t header[] = {count * layout.counted, layout.value_bytes};
        put(header, sizeof header);
        end_record();
        for (int row = 1; row <= count; ++row) put_row(row);
        // An array without rows consists of its header alone, with no empty data record after it.
        if (count > 0) end_record();
    }

    /// Writes an array of 4-byte words as they stand.
    void block(const void* words, int count) {
        rows(kWordRows, count,
             [&](int row) { put(static_cast<const std::byte*>(words) + (row - 1) * kWordBytes, kWordBytes); });
    }

    void reals(std::initializer_list<float> values) { put(values.begin(), values.size() * sizeof(float)); }
    void words(std::initializer_list<int> values) {
        for (const int value : values) {
            // Clamped, so a value out of range keeps its sign: 40000 is stored as 32767, where a
            // plain cast would give -25536.
            const auto word = static_cast<int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
            put(&word, sizeof word);
        }
    }
    void put(const void* bytes, std::size_t count) {
        const auto* first = static_cast<const std::byte*>(bytes);
        for (std::size_t at = 0; at < count; ++at) record_.push_back(first[at]);
    }

private:
    void end_record() {
        // The write stands before `whole_` so that it is still made after an earlier failure; one
        // failure keeps the flag false for good.
        whole_ = write_record(unit_, record_) && whole_;
        record_.clear();
    }

    int unit_;
    std::vector<std::byte> record_;
    bool whole_ = true;
};

void write_elements(ArrayWriter& file) {
    const int elements = std::max(boltmp.next_element() - 1, 0);
    // An element owns two consecutive points, so 3 elements give point rows 1 to 6.
    file.rows(kPointRows, 2 * elements, [&](int p) { file.reals({boltmp.PX[p], boltmp.PY[p], boltmp.PW[p]}); });
    file.rows(kElementRows, elements, [&](int e) {
        file.words({boltmp.ECODE[e], boltmp.EINDEX[e], boltmp.ESTYLE[e], boltmp.EWORD4[e], boltmp.EKIND[e]});
    });
}

void write_contours(ArrayWriter& file) {
    file.rows(kContourWordRows, boltmp.NCONT, [&](int c) {
        file.words(
            {boltmp.CFIRST[c], boltmp.CELEM2[c], boltmp.CELEM3[c], boltmp.CSTAT[c], boltmp.CKIND2[c], boltmp.CATTR[c]});
    });
    file.rows(kContourMeasureRows, boltmp.NCONT, [&](int c) {
        const Box& box = boltmp.CBOX[c];
        file.reals({boltmp.CAREA[c], boltmp.CLEN[c], box.xmax, box.ymax, box.xmin, box.ymin, boltmp.CMOMX[c],
                    boltmp.CMOMY[c]});
    });
}

void write_centres_and_polylines(ArrayWriter& file) {
    const int points = std::max(spline.next_point() - 1, 0);
    file.rows(kPointRows, tmpstr.NARC, [&](int a) { file.reals({tmpstr.ACX[a], tmpstr.ACY[a], tmpstr.ACW[a]}); });
    file.rows(kPointRows, points, [&](int p) { file.reals({spline.SX[p], spline.SY[p], spline.SW[p]}); });
    file.rows(kShortRows, points, [&](int p) { file.words({spline.SCODE[p]}); });
    file.rows(kShortRows, spline.NLIST, [&](int list) { file.words({spline.SSTART[list]}); });
}

/// The characters before position `next_free`, filled up to whole words with blanks.
void write_pool(ArrayWriter& file, const char* pool, int next_free) {
    const int characters = std::max(next_free - 1, 0);
    // With `next_free` at 6 there are 5 characters, which take 2 words, the last three bytes being
    // blanks. The padded text is a temporary that lives to the end of the next statement, long
    // enough for `block` to copy it.
    const int words = groups_of(characters, kWordBytes);
    file.block(padded({pool, static_cast<std::size_t>(characters)}, words * kWordBytes).data(), words);
}

/// The closing entry of the text tables says only where the pool ends.
void write_texts(ArrayWriter& file) {
    // With 2 texts, 3 rows are written, and `TSTART[3]` is the position after the last character.
    // Without texts the closing row is still there.
    const int closing = txtcom.NTEXT + 1;
    file.rows(kTextRealRows, closing, [&](int t) {
        if (t == closing) return file.reals({0, 0, 0, 0});
        file.reals({txtcom.TXHGT[t], txtcom.TXVAL2[t], txtcom.TXANG2[t], txtcom.TXANG[t]});
    });
    file.rows(kTextWordRows, closing, [&](int t) {
        if (t == closing) return file.words({0, txtcom.TSTART[t], 0});
        file.words({txtcom.TXFLAG[t], txtcom.TSTART[t], txtcom.TXFONT[t]});
    });
    write_pool(file, txtcom.TPOOL.data(), txtcom.TSTART[closing]);
    // The font table closes in the same way, with one start more than there are fonts.
    file.rows(kShortRows, txtcom.NFONT + 1, [&](int font) { file.words({txtcom.FSTART[font]}); });
    write_pool(file, txtcom.FPOOL.data(), txtcom.FSTART[txtcom.NFONT + 1]);
}

}  // namespace

bool WRTPAR(int unit) {
    // `block` copies these many words straight from memory, so a larger count would read past the
    // end of the array.
    KORVANE_ASSERT(tmpstr.NEXTW <= kMostExtensionWords && nstext.NSWRDS <= int{sizeof(NestTextWords)} / kWordBytes);
    // The formats are cumulative: nest text without extension words still gives format 16, and the
    // extension array is then a header with count 0.
    const int format = nstext.NSWRDS > 0 ? kFormatWithNestText : tmpstr.NEXTW > 0 ? kFormatWithExtension : kPlainFormat;

    ArrayWriter file(unit);
    file.format(format);
    write_elements(file);
    write_contours(file);
    file.rows(kNameRow, 1, [&](int) { file.put(boltmp.PNAME.data(), kNameRow.value_bytes); });
    write_centres_and_polylines(file);
    write_texts(file);
    if (format >= kFormatWithExtension) file.block(tmpstr.NEXT.data(), tmpstr.NEXTW);
    if (format >= kFormatWithNestText) file.block(static_cast<const NestTextWords*>(&nstext), nstext.NSWRDS);

    if (!file.whole()) warn("WRTPAR: CAN NOT WRITE SHAPE:", boltmp.PNAME.trimmed());
    return file.whole();
}

}  // namespace korvane
