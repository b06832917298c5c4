#include <string>

#include "cfiles.h"
#include "cmach.h"
#include "foundation/host/host.h"
#include "input/tables/tables.h"
#include "results/json/json.h"
#include "results/reports/reports.h"
#include "tmpstr.h"

namespace korvane {
namespace {

constexpr int kNameWidth = 32;
constexpr int kFigureWidth = 8;
constexpr int kQuantityColumn = 73;
constexpr int kRuleLength = 58;
constexpr int kTotalEnd = 50;  ///< the column after the label of the total
constexpr std::string_view kTitle = "PARTS LEFT INFORMATION:";
constexpr std::string_view kColumns = "PARTID                         AREA     PERIMETER  LENGTH   WIDTH  QUANTITY";
constexpr std::string_view kTotalLabel = "TOTAL PARTS LEFT----------------------------";

int table_left() { return quantities_of_solution(cfiles.BSTSLT); }

int last_part_left() {
    int part = cpqty.QCOUNT;
    while (part > 0 && quantity_of(table_left(), part) <= 0) --part;
    return part;
}

void write_heading() {
    framed(from_margin(kTitle));
    framed(from_margin(kColumns));
    underline(kRuleLength);
    html_text(kTitle);
    html_text(kColumns);
}

void write_part(int slot, int quantity, JsonItem item) {
    const std::string name = padded(PS2STR(ckits.PRTNAM[slot], kNameWidth), kNameWidth);
    const Box box = ckits.EXT[slot][1];
    const struct {
        std::string_view key;
        float value;
        int column;
    } figures[] = {{"Area", ckits.AREA[slot], 35},
                   {"Perimeter", ckits.CUTLEN[slot], 44},
                   {"Length", box.length(), 54},
                   {"Width", box.width(), 64}};

    Line text = from_margin(name);
    Line html = text;
    JSSTARTOBJECT();
    JSPAIRSTRING("PartID", name);
    for (const auto& figure : figures) {
        text.t(figure.column).a(RELSTR(figure.value), kFigureWidth);
        html.a(" ").a(RELSTR(figure.value), kFigureWidth);
        JSPAIRFLOAT(figure.key, figure.value);
    }
    framed(text.t(kQuantityColumn).i(quantity, 4));
    html_text(html.a(" ").i(quantity, 4));
    JSPAIRINT("Quantity", quantity, JsonItem::Last);
    JSENDOBJECT(item);

    if (cfiles.HTMRPT) {
        BRIDGE.STNMSG = name;
        MyKVEvt(kEventPartNotNested);
    }
}

void add_part(PartsLeft& left, int slot, int quantity) {
    const auto copies = static_cast<float>(quantity);
    const Box box = ckits.EXT[slot][1];
    left.area += copies * ckits.AREA[slot];
    left.work.cut_length += copies * (ckits.CUTLEN[slot] + ckits.MRKLEN[slot]);
    left.work.pierces += copies * static_cast<float>(ckits.PITEMS[slot] + ckits.NCTREC[slot]);
    left.work.rapid_length += (ckits.PITEMS[slot] > 0 ? 2 * copies : copies) * (box.length() + box.width());
}

void write_total() {
    const int total = cpqty.QTOTAL[table_left()];
    framed(Line().t(kTotalEnd - LENS(kTotalLabel)).a(kTotalLabel).i(total, 8));
    html_text(Line().a(kTotalLabel).x(8).i(total, 8));
}

void estimate_needs(PartsLeft& left) {
    constexpr float kRoundUp = 0.999999f;
    tmpstr.LFTPLT = to_int(ratio(static_cast<float>(cinfrm.DESPLT) * left.area, 100 * cinfrm.ARCTOL) + kRoundUp);
    left.work.setup_minutes = cmach.SETUPT * static_cast<float>(tmpstr.LFTPLT);
    tmpstr.LFTTIM = machining_hours(left.work);
}

void write_lead_in(int total) {
    framed();
    frame_rule('-');
    framed();
    html_markup("<hr>");
    html_text(from_margin("Some Parts NOT nested in run ").i(total, 3, 3));
}

}  // namespace

void PRTLFT(const PageVisit& page, PartsLeft& left) {
    if (page.is_first()) write_heading();
    for (int entry = 1; entry <= page.count; ++entry) {
        const int quantity = cpqty.QTYPAG[entry];
        if (quantity <= 0) continue;
        const int part = page.entries_before + entry;
        const int slot = part_slot(part);
        add_part(left, slot, quantity);
        write_part(slot, quantity, part == left.last_part ? JsonItem::Last : JsonItem::More);
    }
    if (page.is_last()) {
        write_total();
        estimate_needs(left);
    }
}

void report_parts_left() {
    tmpstr.LFTPLT = 0;
    tmpstr.LFTTIM = 0;
    trace("-------PRTLFT");
    JSPAIROBJECT("Exceptions");
    if (const int total = cpqty.QTOTAL[table_left()]; total >= 1) {
        write_lead_in(total);
        JSPAIRARRAY("PartsNotNested");
        PartsLeft left{.last_part = last_part_left()};
        FRERCE(cpqty.paging(table_left()), cpqty.QCOUNT, [&](const PageVisit& page) { PRTLFT(page, left); });
        JSENDARRAY(JsonItem::Last);
    }
    JSENDOBJECT(JsonItem::Last);
}

}  // namespace korvane
