#include "results/lists/lists.h"

#include <array>

#include "BRIDGE.h"
#include "cfiles.h"
#include "cinfrm.h"
#include "cpqty.h"
#include "foundation/files/files.h"
#include "foundation/files/lines.h"
#include "foundation/text/text.h"
#include "platform/formats.h"
#include "prg_id.h"

namespace korvane {
namespace {

std::string list_path(std::string_view stem) { return data_path(with_set_extension(stem, "DAT")); }

/// The record without its last field, in which the two lists differ.
std::string sheet_record(std::string_view sheet_name, const NestTail& tail, const SheetFigures& sheet, bool staged) {
    const RemnantFigures remnant = sheet.remnant.value_or(RemnantFigures());
    const float true_efficiency = sheet.remnant ? remnant.true_efficiency : sheet.true_efficiency;
    std::string record;
    for (const std::string& field :
         {in_quotes(sheet_name), format_i(tail.NRDUP, 4), in_quotes(cinfrm.MATRL.trimmed()),
          format_i(to_int(judged_efficiency(tail, sheet)), 2, 2), format_i(to_int(true_efficiency), 2, 2),
          RELSTR(remnant.length), RELSTR(remnant.width), in_quotes(remnant.type), RELSTR(remnant.area),
          in_quotes(verdict_word(staged))}) {
        record += concat(field, ",");
    }
    return record;
}

std::string_view status_word(Verdicts verdicts, bool parts_left) {
    constexpr std::array<std::string_view, 8> kWords = {"SCHD", "RJCT",      "STAG",      "RJCT/STAG",
                                                        "SCHD", "SCHD/RJCT", "SCHD/STAG", "SCHD-STAG"};
    return kWords[(verdicts.some_rejected ? 1 : 0) + (verdicts.some_staged ? 2 : 0) + (parts_left ? 4 : 0)];
}

/// The name under which the nest stands in the list, which need not be that of its results.
std::string_view listed_name() {
    const std::string_view name = BRIDGE.BATFIL.field();
    return trimmed(name.substr(0, name.find('\0')));
}

}  // namespace

bool ResultLists::open() {
    if (cfiles.LSTOUT) {
        return first_.open_for_appending(list_path("nestedit")) && second_.open_for_appending(list_path("selrejct"));
    }
    return first_.open(list_path(prg_id.PRGID == "VORT-LNK" ? "vlnk_out" : "KORVANE_out"), OpenAs::ExistingOrNew);
}

void ResultLists::add(std::string_view sheet_name, const NestTail& tail, const SheetFigures& sheet) {
    const bool staged = is_staged(judged_efficiency(tail, sheet), !sheet.remnant_id.empty());
    (staged ? verdicts_.some_staged : verdicts_.some_rejected) = true;
    if (!cfiles.LSTOUT) return first_.write(concat(sheet_name, ".VXM"));

    const std::string record = sheet_record(sheet_name, tail, sheet, staged);
    first_.write(concat(record, in_quotes("Yes")));
    second_.write(concat(record, in_quotes("Review")));
}

bool ResultLists::close() {
    const bool first_whole = first_.close();
    return second_.close() && first_whole;
}

void update_nest_list(Verdicts verdicts) {
    constexpr int kNameField = 1;
    const bool parts_left = cpqty.QTOTAL[quantities_of_solution(cfiles.BSTSLT)] > 0;
    const std::string seconds = in_quotes(format_i(cinfrm.NSTCLK, 6, 6));
    const FieldUpdate updates[] = {{3, in_quotes(format_i(cpick.PSPLAT[cfiles.BSTSLT], 4, 4))},
                                   {6, in_quotes(status_word(verdicts, parts_left))},
                                   {7, seconds},
                                   {8, seconds},
                                   {9, in_quotes("No")}};
    FILUPD(with_set_extension("NESTLIS", "LIS"), listed_name(), kNameField, updates);
}

}  // namespace korvane
