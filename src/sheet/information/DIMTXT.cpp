/*
 * Draws the information block of a sheet into a contour of its own: rows of captions and values
 * above the plate, a bar code if asked for, and dimension lines around the plate. `DIMTXT` copies
 * the plate's box and resets the sheet's tallies, and `draw_block` opens the contour and calls the
 * writers in turn. They share a `Block`, whose measures all follow from one text size, so the
 * layout scales with the plate. The writers also enlarge the contour's box as they go.
 */
#include <algorithm>

#include "cinfrm.h"
#include "cmach.h"
#include "const.h"
#include "foundation/text/text.h"
#include "platform/formats.h"
#include "sheet/drawing/drawing.h"
#include "sheet/information/information.h"
#include "sheet/job_list/job_list.h"
#include "sheet/start/start.h"

namespace korvane {
namespace {

// Values of `cfiles.IBMODE`.
constexpr int kShowNumber = 1;
constexpr int kShowNumberAndAlias = 2;
constexpr int kShowAlias = 3;
constexpr int kShowJob = 4;
constexpr int kShowBarCode = 5;

constexpr Attributes kCaption{15, 5, kDrawingKind};
constexpr Attributes kValue{12, 0, kDrawingKind};
constexpr Attributes kBarCode{0, 5, kDrawingKind};

// The measures of the block, in text sizes.
constexpr int kBlockHeight = 14;         ///< above the plate
constexpr int kCompactBlockHeight = 2;   ///< with the dimension lines alone
constexpr float kFirstRowHeight = 13;    ///< of the first row above the plate
constexpr int kRowPitch = 2;             ///< from one row to the next
constexpr float kValueIndent = 12;       ///< of the values from the captions
constexpr int kBarCodeRows = 2;          ///< the bar code stands so many rows above the first
constexpr int kNarrowestBlock = 40;      ///< a block narrower than this
constexpr int kWidenedBlock = 52;        ///< is made this wide
constexpr float kSheetSpanPerSize = 60;  ///< the text size is the sheet's longer side over this

/// The block being drawn. All its measures are multiples of the text size.
struct Block {
    Box plate;
    float size;
    int font;
    // Refers to the box in `boltmp`, so a writer that gets a const `Block` can still enlarge the
    // contour.
    Box& box;

    // With a text size of 2 and a plate ending at y = 100, row 0 stands at 126 and row 5 at 106. A
    // negative index goes above the first row.
    Point row(int index, float indent) const {
        return {plate.xmin + indent * size,
                plate.ymax + kFirstRowHeight * size - static_cast<float>(kRowPitch * index) * size};
    }
    void write(std::string_view text, Point at, const Attributes& attributes) const {
        LODTXT(text, {.advance = size, .height = size, .font = font}, at, attributes);
    }
    void caption(int index, std::string_view left, std::string_view right = {}) const {
        write(Line().a(left, 32).a(right), row(index, 0), kCaption);
    }
    // `column` counts from 1 within the value text. Column 35 lies 12 + 34 = 46 sizes from the
    // plate's edge, just behind a right caption of 14 characters that starts at 32. The comment
    // uses 29 because its caption has 8.
    void value(int index, std::string_view left, std::string_view right, int column = 35) const {
        write(Line().a(left, column - 1).a(right), row(index, kValueIndent), kValue);
    }
};

std::string program_identifier(const SheetFacts& sheet) {
    const std::string number = INTSTR(sheet_program_number());
    switch (cfiles.IBMODE) {
        // The number is filled to four characters to line up the alias, and the maximum keeps a
        // longer number from being cut.
        case kShowNumberAndAlias: return concat(padded(number, std::max(4, LENS(number))), " ", cinfrm.ALIAS.field());
        case kShowAlias: return std::string(cinfrm.ALIAS.field());
        case kShowJob: return sheet.job;
        default: return number;
    }
}

void write_rows(const Block& block, const SheetFacts& sheet) {
    block.caption(0, "PROGRAM ID :", "MACHINE ID   :");
    block.value(0, program_identifier(sheet), cmach.MCHNAM.field());
    block.caption(1, "NESTING ID :");
    block.write(cinfrm.NSTTXT.field(), block.row(1, kValueIndent), kValue);
    block.caption(2, "ALIAS      :", "QUANTITY     :");
    block.value(2, cfiles.IBMODE == kShowNumber ? cinfrm.ALIAS.field() : "", format_i(sheet.quantity, 3, 3));
    block.value(3, cinfrm.MATRL.field(), padded(sheet.inventory_id, 12));
    block.caption(3, "MATERIAL ID:", "INVENTORY ID :");
    block.value(4, sheet.remnant_id, cinfrm.COMENT.field(), 29);
    block.caption(4, "REMNANT ID :", "COMMENT:");
    block.caption(5, "DATE       :", "TIME         :");
    block.value(5, shown_nest_date(), shown_nest_time());
}

void write_bar_code(const Block& block) {
    const float natural_length = static_cast<float>(LENS(cinfrm.NSTTXT.field()) + 4) * block.size;
    const float room = block.box.length();
    // The bar code is drawn at twice the text size if that fits, or else fills the room. With a
    // natural length of 40, a room of 120 gives scale 2 and a room of 60 gives 1.5.
    const float scale = 2 * natural_length > room ? room / natural_length : 2;
    const float size = scale * block.size;
    const Point at{room / 2 - natural_length * scale / 2, block.row(-kBarCodeRows, 0).y};
    LODTXT(cinfrm.NSTTXT.field(), {.advance = size, .height = size, .font = FNTPOS("CODE3OF9")}, at, kBarCode);
    // The bar code rises above the box that `draw_block` set, so the top is lifted to two of its
    // own sizes over the baseline.
    block.box.ymax = at.y + 2 * size;
}

void dimension(const Block& block, float value, Point from, Point to) {
    // The scale changes the printed figure alone, while the line keeps its drawn length. A
    // `DIMSCL` of 0 counts as 1.
    const float scale = cfiles.DIMSCL != 0 ? cfiles.DIMSCL : 1;
    DIMLIN(stripped(format_f(value / scale, 16, 3)), block.size, block.font, from, to, kValue);
}

void dimension_lengths(const Block& block, const SheetFacts& sheet) {
    const Box& plate = block.plate;
    const float below = plate.ymin - block.size;
    const float above = plate.ymax + block.size;
    float overall_y = above;
    // Without a remnant, or with one as long as the plate, there is no used length to show apart
    // from the overall one.
    if (sheet.remnant_kind > 0 && plate.length() >= sheet.remnant.length() + const_.TOL) {
        const float used = plate.length() - sheet.remnant.length();
        // The used length is drawn on the side away from the remnant and the overall length on the
        // other, so the two lines do not overlap.
        const float y = remnant_at_top() ? below : above;
        const float from = remnant_at_right() ? 0 : sheet.remnant.xmax;
        const float to = remnant_at_right() ? sheet.remnant.xmin : sheet.remnant.xmax + used;
        dimension(block, used, {from, y}, {to, y});
        // Two dimensions mean that one lies below the plate, where `draw_block` left no room.
        block.box.ymin -= 2 * block.size;
        if (!remnant_at_top()) overall_y = below;
    }
    // The overall dimension leaves out the machine shift, both in its figure and in its starting
    // point. A shift within the tolerance, or a negative one, counts as none.
    const float shift = sheet.machine_shift > const_.TOL ? sheet.machine_shift : 0;
    dimension(block, plate.length() - shift, {plate.xmin + shift, overall_y}, {plate.xmax, overall_y});
}

void dimension_widths(const Block& block, const SheetFacts& sheet) {
    const Box& plate = block.plate;
    const float left = plate.xmin - block.size;
    const float right = plate.xmax + block.size;
    float overall_x = left;
    if (sheet.remnant_kind > 0 && plate.width() >= sheet.remnant.width() + const_.TOL) {
        const float used = plate.width() - sheet.remnant.width();
        const float x = remnant_at_right() ? left : right;
        const float from = remnant_at_top() ? 0 : sheet.remnant.ymax + used;
        const float to = remnant_at_top() ? sheet.remnant.ymin : sheet.remnant.ymax;
        dimension(block, used, {x, from}, {x, to});
        // The left side already has its two text sizes from `draw_block`. With a second dimension
        // the right side needs them too.
        block.box.xmax += 2 * block.size;
        if (remnant_at_right()) overall_x = right;
    }
    dimension(block, plate.width(), {overall_x, plate.ymin}, {overall_x, plate.ymax});
}

// A plate of 3000 by 1500 gets a text size of 50.
float text_size(const Box& plate) { return std::max(plate.length(), plate.width()) / kSheetSpanPerSize; }

void draw_block(const Box& plate, const SheetFacts& sheet) {
    const float size = text_size(plate);
    const bool has_rows = cfiles.IBCMPT == 0;
    // The other facts are taken over from the plate's contour, so they must be read before the new
    // one is opened.
    ContourFacts facts = facts_of(boltmp.NCONT);
    facts.area = facts.length = 0;
    const auto height = static_cast<float>(has_rows ? kBlockHeight : kCompactBlockHeight);
    // The two sizes on the left hold the width dimension. A block height of 14 just covers the
    // first row, which stands at 13 and is one size high.
    facts.box = {plate.xmax, plate.ymax + height * size, plate.xmin - 2 * size, plate.ymin};
    if (!open_contour(facts)) return;

    // From here on `NCONT` means the contour just opened, so `box` is the block's own and `plate`
    // is the copy made earlier.
    const Block block{plate, size, FNTPOS(kStandardFont), boltmp.CBOX[boltmp.NCONT]};
    if (has_rows) write_rows(block, sheet);
    if (has_rows && cfiles.IBMODE == kShowBarCode) write_bar_code(block);
    dimension_lengths(block, sheet);
    dimension_widths(block, sheet);
    // A tall plate can be narrower than its rows of text. At 1000 by 3000 the size is 50 and the
    // limit 2000, so the box is widened to 2600. This comes last because the width dimensions may
    // have moved the right edge.
    if (has_rows && block.box.xmax < plate.xmin + kNarrowestBlock * size)
        block.box.xmax = plate.xmin + kWidenedBlock * size;
}

}  // namespace

void start_sheet_tally(const Box& plate) {
    dimens.NREFPT = 0;
    restart_job_table();
    dimens.TXTHGT = dimens.DIMHGT = text_size(plate) / 2;
}

void DIMTXT(const SheetFacts& sheet) {
    // Copied by value, since opening the block's contour changes what `NCONT` refers to.
    const Box plate = boltmp.CBOX[boltmp.NCONT];
    // The tallies restart even when the block itself is switched off.
    start_sheet_tally(plate);
    if (cfiles.INFOFF == 0) draw_block(plate, sheet);
}

}  // namespace korvane
