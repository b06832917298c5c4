#include <algorithm>

#include "cinfrm.h"
#include "ckpls.h"
#include "foundation/text/string_pool.h"
#include "foundation/text/text.h"
#include "input/tables/tables.h"
#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

// Fields of the nest's parameter line.
constexpr int kKerfField = 5;
constexpr int kFrameField = 16;
constexpr int kRemnantLengthField = 23;
constexpr int kRemnantWidthField = 25;
constexpr int kSequenceListField = 42;

struct PlateExtras {
    Size size;  ///< less the trims and the allowance
    Size reserved;
    std::optional<float> allowance;
};

/// The position that stands before a side word in a clamp list.
std::optional<float> position_before(std::string_view clamps, std::string_view side) {
    const std::size_t found = clamps.find(side);
    if (found == std::string_view::npos) return std::nullopt;
    const std::string_view before = clamps.substr(0, found);
    return RELTOK(before, ';', NUMTOK(before, ';'));
}

/// The plate being nested, less the trims beyond the frame and the allowance, with its reserved corner.
PlateExtras GTRCPL() {
    const int slot = cinfrm.MTHIDX;
    const Trims& trims = ckpls.TRIM[slot];
    PlateExtras plate{.size = {ckpls.PLTLEN[slot] - trim_excess(trims.left) - trim_excess(trims.right),
                               ckpls.PLTWID[slot] - trim_excess(trims.top) - trim_excess(trims.bottom)}};

    const std::string_view clamps = pooled_text(ckpls.CLAMPL[slot]);
    const auto length = position_before(clamps, ";SL");
    const auto width = position_before(clamps, ";SB");
    if (length && width) plate.reserved = {*length, *width};

    constexpr std::string_view kAllowanceWord = "EXTRA=";
    const std::string_view comment = pooled_text(ckpls.PCMNT[slot]);
    if (const std::size_t found = comment.find(kAllowanceWord); found != std::string_view::npos) {
        plate.allowance = std::max(RELTOK(comment.substr(found + kAllowanceWord.size()), ';', 1), 0.0f);
        plate.size.x -= *plate.allowance;
    }
    return plate;
}

/// A kerf or a frame below zero would let the parts overlap or leave the plate.
void read_options(std::string_view parameters) {
    reccom = StripOptions();
    reccom.KERF = std::max(RELTOK(parameters, ',', kKerfField), 0.0f);
    reccom.FRAME4 = std::max(RELTOK(parameters, ',', kFrameField), 0.0f);
    parplt.MTHTXT = STRTOK(parameters, ',', kSequenceListField).text;
    reccom.SIMPLE = !parplt.method_is_one_of("2");
    adprpl.MINRML = RELTOK(parameters, ',', kRemnantLengthField);
    adprpl.MINRMW = RELTOK(parameters, ',', kRemnantWidthField);
    bfactr = {.WFREE = 101 - reccom.BWGT, .WPLATE = reccom.BWGT - 1};
}

}  // namespace

void GTPRPL(bool with_blocks) {
    const PlateExtras plate = GTRCPL();
    read_options(cfiles.PARLIN.field());
    parplt.EXTRON = plate.allowance.has_value();
    parplt.EXTRA = plate.allowance.value_or(0);

    for (int number = 1; number <= parplt.NRECT; ++number) {
        const Box& box = adprpl.parts[number].RECBOX;
        parplt.rectangles[number].RECX = box.length() + reccom.KERF;
        parplt.rectangles[number].RECY = box.width() + reccom.KERF;
    }
    const float margins = 2 * reccom.FRAME4 + reccom.KERF;
    const Size usable{plate.size.x - margins, plate.size.y - margins};
    if (parplt.EXTRON && with_blocks) PARGRP(usable);

    // Cut to the plate, the reserved corner always fits and is always laid first.
    const bool reserves = plate.reserved.x > kSizeSlack && plate.reserved.y > kSizeSlack;
    parplt.rectangles.push_back({.RECX = std::min(plate.reserved.x, usable.x),
                                 .RECY = std::min(plate.reserved.y, usable.y),
                                 .RECQTY = reserves ? 1 : 0});
    for (UsablePlate& copy : parplt.plates) copy = {usable.x, usable.y, 1};
}

}  // namespace korvane
