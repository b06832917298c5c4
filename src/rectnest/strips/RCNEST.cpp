#include <algorithm>

#include "gencom.h"
#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

constexpr int kEntriesToBeat = 100;

int other_slot(int slot) { return 3 - slot; }

float score_of_layout(const UsablePlate& plate) {
    if (cursol.RMNL >= plate.PLLEN && cursol.RMNW >= plate.PLWID) return 0;
    const float area = plate.PLLEN * plate.PLWID;
    const float of_area_taken = 100 * cursol.USED / (area - cursol.RMNL * cursol.RMNW);
    const float of_whole_plate = 100 * cursol.USED / area;
    return bfactr.WFREE * of_area_taken + bfactr.WPLATE * of_whole_plate;
}

/// Scores the layout just built. When it is the best it keeps its slot, the next takes the other, and this is true.
bool UPDATE(int plate, int& slot) {
    if (cursol.NCHO <= 0) return false;
    cursol.SCORE = score_of_layout(parplt.plates[plate]);
    if (!(cursol.SCORE > besolu.BSCORE || (cursol.SCORE == besolu.BSCORE && cursol.NCHO < besolu.BNCHO))) return false;
    besolu = {.BNCHO = cursol.NCHO, .BSCORE = cursol.SCORE, .BPLATE = plate, .BREMQ = cursol.REMQTY};
    slot = other_slot(slot);
    return true;
}

/// Tries the layouts that the method character asks for.
void search_plate(int plate, int& slot) {
    const auto try_setting = [&](const StripSetting& setting) {
        ONRCMT(setting, plate, slot);
        return UPDATE(plate, slot);
    };
    if (parplt.method_is_one_of("2")) for_each_l_setting(try_setting);
    for (const int list : {1, 2}) {
        if (!parplt.method_is_one_of("36")) try_setting(strip_only(list));
        if (!parplt.method_is_one_of("47") && try_setting(column_only(list))) gencom.RCDIR = kLaidInColumns;
    }
    if (!parplt.method_is_one_of("345678")) {
        ALRCMT(plate, slot);
        UPDATE(plate, slot);
    }
}

/// Books the best layout as often as the plates and the quantities allow.
void REPUPD(int slot) {
    const auto pieces_used = [](int number) { return parplt.rectangles[number].RECQTY - besolu.BREMQ[number]; };
    int repeats = parplt.plates[besolu.BPLATE].PLQTY;
    for (int number = 1; number <= parplt.NRECT; ++number) {
        if (pieces_used(number) > 0)
            repeats = std::min(repeats, parplt.rectangles[number].RECQTY / pieces_used(number));
    }
    parplt.plates[besolu.BPLATE].PLQTY -= repeats;
    for (int number = 1; number <= parplt.NRECT; ++number) {
        parplt.rectangles[number].RECQTY -= repeats * pieces_used(number);
    }
    OUTNST(slot);
}

bool parts_remain() {
    const auto parts = View<const Rectangle>(parplt.rectangles).slice(1, parplt.NRECT);
    return std::ranges::any_of(parts, [](const Rectangle& rectangle) { return rectangle.RECQTY > 0; });
}

void nest_stored_rectangles(int plates, bool with_blocks) {
    gencom.pieces.clear();
    gencom.RCDIR = kLaidOtherwise;
    parplt.NRECT = parplt.rectangles.size();
    parplt.plates.resize(plates);
    GTPRPL(with_blocks);
    PARSRT();

    int slot = 1;
    while (parts_remain()) {
        besolu = {.BNCHO = kEntriesToBeat};
        for (int plate = 1; plate <= plates; ++plate) {
            if (parplt.plates[plate].PLQTY > 0) search_plate(plate, slot);
        }
        if (!(besolu.BSCORE > 0)) return;
        slot = other_slot(slot);
        REPUPD(slot);
    }
}

}  // namespace

void RCNEST(int rectangles, int plates) {
    parplt.rectangles.resize(rectangles);
    const GrowingArray<Rectangle> stored = parplt.rectangles;
    nest_stored_rectangles(plates, true);

    // Blocks that find no room beside the reserved corner would hold their pieces back on every such plate.
    if (gencom.pieces.empty() && parplt.NRECT > rectangles) {
        parplt.rectangles = stored;
        nest_stored_rectangles(plates, false);
    }
}

}  // namespace korvane
