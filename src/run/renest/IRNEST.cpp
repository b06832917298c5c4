/*
 * Builds the input of a new nesting run from a finished sheet and a list of the parts to take from
 * it. The sheet's first record supplies the nest and the plate, the list supplies the part file,
 * and the sheet's later records supply the geometry. All reading shares one unit and the global
 * records behind `REDPRT`, so the order of the steps matters. Names and identifiers gathered from
 * the list decide which later records are written out. A step that fails keeps the later ones from
 * running.
 */
#include <algorithm>
#include <vector>

#include "boltmp.h"
#include "foundation/files/files.h"
#include "foundation/files/lines.h"
#include "foundation/sorting/sorting.h"
#include "foundation/text/text.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/nest_list/nest_list.h"
#include "nstext.h"
#include "run/renest/job_files.h"
#include "run/renest/renest.h"
#include "tmpstr.h"

namespace korvane {
namespace {

using Lines = std::vector<std::string>;

/// The nest that the sheet came from.
struct OldNest {
    std::string parameters;
    std::string name;      ///< in quotes
    std::string material;  ///< likewise
};

/// The parts to nest anew, in list order.
struct WantedParts {
    // Both arrays grow in step, so an index found among the identifiers also picks the name.
    // Entries count from 1, which leaves 0 to mean that a part is not wanted.
    GrowingArray<std::string> names;
    GrowingArray<int> identifiers;
};

/// Opens the sheet's file and reads the record of the sheet itself.
bool open_sheet() {
    const std::string_view path = cfiles.RNSNAM.trimmed();
    if (!open_sequential(kRenestInputUnit, path, OpenAs::Existing)) {
        return renest_failure("IRNEST:CAN NOT OPEN RENEST VXM FILE:", path);
    }
    return (REDPRT(kRenestInputUnit) == ReadStatus::Ok && boltmp.NCONT > 0) ||
           renest_failure("IRNEST:CAN NOT READ RENEST VXM FILE:", path);
}

/// Replaces a file by what `write` puts on the output unit. `kind` and `verb` go into the messages.
template <class Write>
bool replace_file(const std::string& path, std::string_view kind, std::string_view verb, Write&& write) {
    if (!UNFDEL(kRenestOutputUnit, path)) return renest_failure(concat("IRNEST:CAN NOT DELETE ", kind, " FILE:"), path);
    const bool written = open_sequential(kRenestOutputUnit, path, OpenAs::New) && write();
    // The close comes first in the condition, so it is also done after a failed write.
    return (close_unit(kRenestOutputUnit) && written) ||
           renest_failure(concat("IRNEST:CAN NOT ", verb, " ", kind, " FILE:"), path);
}

bool write_lines(const std::string& path, const Lines& lines, std::string_view kind, std::string_view verb = "CREATE") {
    return replace_file(path, kind, verb, [&lines] {
        return std::ranges::all_of(lines, [](const std::string& line) { return write_line(kRenestOutputUnit, line); });
    });
}

/// A sheet of the exchange method is nested anew by the engine's own methods.
std::string without_exchange_method(std::string_view parameters) {
    constexpr int kSequenceListField = 42;
    constexpr int kMethodListField = 43;
    // A 7 in field 43 is the sign of such a sheet. Fields 42 and 43 are then replaced and the
    // others kept: an ending `,2;3,1;7,X` becomes `,1;2;3;4;5,1;2;3;4;5;6,X`.
    if (STRTOK(parameters, ',', kMethodListField).text.find('7') == parameters.npos) return std::string(parameters);

    const auto offset_of = [parameters](int field) {
        // `POSTOK` counts from 1. The cap keeps the offset within the text, since `substr` throws
        // for a start beyond the end.
        return std::min(static_cast<std::size_t>(POSTOK(parameters, ',', field).start - 1), parameters.size());
    };
    return concat(parameters.substr(0, offset_of(kSequenceListField)), "1;2;3;4;5,1;2;3;4;5;6,",
                  parameters.substr(offset_of(kMethodListField + 1)));
}

OldNest nest_of_sheet() {
    constexpr std::size_t kLongestName = 256;
    constexpr std::size_t kLongestMaterial = 20;
    const std::string_view parameters = nstext.NSWRDS > 0 ? trimmed(nstext.text().substr(0, kLongestLine)) : "";
    const auto field = [parameters](int number, std::size_t width) {
        return in_quotes(trimmed(STRTOK(parameters, ',', number).text.substr(0, width)));
    };
    // `OldNest` owns its strings, so they still hold after the sheet has been read a second time.
    return {without_exchange_method(parameters), field(1, kLongestName), field(4, kLongestMaterial)};
}

bool write_nest_list(const OldNest& nest) {
    const std::string line =
        concat(nest.name, ",", nest.material, R"(,"0001","000000","000000","SCHD","000000","000000","YES")");
    return write_lines(nest_list_path(), {line}, "NESTLIS");
}

bool write_part_list(const OldNest& nest, WantedParts& wanted) {
    const std::string_view list = cfiles.RNSFIL.trimmed();
    if (!open_sequential(kRenestInputUnit, list, OpenAs::Existing)) {
        return renest_failure("IRNEST:CAN NOT OPEN RENEST LIST FILE:", list);
    }
    // Name and material alternate in this heading, whereas the plate list puts both names first.
    Lines lines = {nest.name, nest.material, nest.name, nest.material};
    const bool readable = for_each_line(kRenestInputUnit, kLongestLine, [&](std::string_view line) {
        wanted.names.push_back(renest_part_name(line));
        const std::string place = concat("PART ", wanted.names.back());
        wanted.identifiers.push_back(checked_integer(STRTOK(line, ',', 2), {list, place, 2, "Identifier"}));
        lines.push_back(concat(in_quotes(renest_field(line, 3)), ",", in_quotes(renest_field(line, 4)), ",",
                               in_quotes(wanted.names.back()), R"(,"YES",0.0," ",1,)", in_quotes(renest_field(line, 5)),
                               R"(," "," "," ","No","YES","No","YES",0.0,0.0,400," ",0)"));
        return true;
    });
    // The part file is written even if reading the list broke off. The read failure is reported
    // after that and still ends the job.
    return write_lines(beside_sheet("PRT"), lines, "PART") &&
           (readable || renest_failure("IRNEST:CAN NOT READ RENEST PART FILE:", list));
}

/// From the record of the sheet, whose name ends in one character that is not the plate's.
bool write_plate_list(const OldNest& nest) {
    // `boltmp` must still hold the sheet's own record, so this has to run before `cut_out_parts`
    // reads on. A `PNAME` of `P100A` gives the plate `P100`.
    std::string_view name = boltmp.PNAME.trimmed();
    if (!name.empty()) name.remove_suffix(1);
    const Box& box = boltmp.CBOX[1];
    const std::string plate = concat(in_quotes(trimmed(name)), R"(," ",)", RELSTR(box.length()), ",",
                                     RELSTR(box.width()), R"(,1,1.0,"Straight"," ",0,0,0,0,0,"No"," ")");
    return write_lines(beside_sheet("PLT"), {nest.name, nest.name, nest.material, nest.material, plate}, "PLATE",
                       "OPEN");
}

/// From the records that follow the sheet's, each of which carries the identifier of its placed part.
bool cut_out_parts(const WantedParts& wanted) {
    ReadStatus status;
    while ((status = REDPRT(kRenestInputUnit)) == ReadStatus::Ok) {
        // Shapes that cannot be loaded, records without an identifier and parts that are not on
        // the list all give 0 and are passed over.
        const int entry = is_loadable_shape() && tmpstr.NEXTW > 0 ? ININT(tmpstr.NEXT[1], wanted.identifiers) : 0;
        const std::optional<std::string> path = entry > 0 ? renest_part_file(wanted.names[entry]) : std::nullopt;
        // Records with the same identifier replace the same file, so the last of them on the sheet
        // stands.
        if (path && !replace_file(*path, "PART VXM", "CREATE", [] { return WRTPAR(kRenestOutputUnit); })) return false;
    }
    // A read error is no failure here: the parts written so far stay, and the result is still
    // true.
    if (status == ReadStatus::Error) warn_of_damage(cfiles.RNSNAM.trimmed());
    return true;
}

}  // namespace

void IRNEST() {
    const UnitGuard guard(kRenestInputUnit);
    if (!open_sheet()) return;
    const OldNest nest = nest_of_sheet();
    if (!write_lines(beside_sheet("INF"), {nest.parameters}, "INF") || !write_nest_list(nest)) return;

    WantedParts wanted;
    // The list was read through the sheet's unit, so the sheet is opened again. This also puts the
    // reading just behind the first record, where `cut_out_parts` has to start.
    if (write_part_list(nest, wanted) && open_sheet() && write_plate_list(nest)) cut_out_parts(wanted);
}

}  // namespace korvane
