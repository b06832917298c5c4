/*
 * Reads the machine tool file into `cmach`: one line for the machine, then one line for each tool.
 * MCHINT opens the file, sets defaults and takes the first line, and read_tools then fills one
 * tool row per line and notes which tools cut and clamp. The JSON echo comes last, so it is
 * written only for a file that was read without failure.
 */
#include <algorithm>
#include <array>

#include "cfiles.h"
#include "cmach.h"
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/machine/machine.h"
#include "results/json/json.h"

namespace korvane {
namespace {

constexpr std::array<std::string_view, 6> kCuttingProcesses = {"PLASMA", "TORCH", "LASER", "KNIFE", "GAS", "ROUTER"};

/// The machine line is the first of the file, and the tools follow it.
std::string place_of(int line) { return concat("LINE ", INTSTR(line)); }

void take_machine(std::string_view line, std::string_view path) {
    CheckedLine numbers(line, path, place_of(1));
    cmach.MCHNAM = STRTOK(line, ',', 1).text;
    cmach.SETUPT = to_int16(numbers.integer(2, "SetupTime"));
    cmach.OPRATE = numbers.real(5, "OperatorRate");
    cmach.BURDEN = numbers.real(6, "BurdenRate");
    cmach.BEDLEN = numbers.real(9, "BedLength");
    cmach.BEDWID = numbers.real(10, "BedWidth");
    cmach.MCHDSC = STRTOK(line, ',', 13).text;
}

void take_tool(std::string_view line, int tool, std::string_view path) {
    CheckedLine numbers(line, path, place_of(tool + 1));
    const auto text = [line](int field) { return STRTOK(line, ',', field).text; };
    const auto real = [&numbers](int field, std::string_view name) { return numbers.real(field, name); };
    cmach.TLNAME[tool] = text(1);
    cmach.TLID[tool] = text(2);
    cmach.TLCHR1[tool] = text(3);
    // Two fields share one column. Each is padded to one character, so that an empty field 4 does
    // not let field 5 slip into first place.
    cmach.TLCHR2[tool] = padded(text(4), 1) + padded(text(5), 1);
    cmach.TLNUM[tool] = to_int16(numbers.integer(6, "Number"));
    cmach.TLCHR3[tool] = text(7);
    cmach.TLTYPE[tool] = UPCSTR(text(8));
    cmach.TLVAL4[tool] = {real(10, "Value1"), real(11, "Value2"), real(12, "Value3"), real(13, "Value4")};
    cmach.TLVAL2[tool] = {real(14, "Value5"), real(15, "Value6")};
    cmach.TLSPAC[tool] = {real(16, "MinimumSpacing"), real(17, "MaximumSpacing")};
}

/// The last tool named after a cutting process is the cutting tool; without one, the last punch.
void note_role(int tool, bool& process_seen) {
    const std::string name = UPCSTR(cmach.TLNAME[tool].trimmed());
    if (std::ranges::find(kCuttingProcesses, name) != kCuttingProcesses.end()) {
        cmach.CUTTL = tool;
        process_seen = true;
        return;
    }
    if (name == "CLAMPS") cmach.CLMPTL = tool;
    if (!process_seen && cmach.TLTYPE[tool].field().find("PUNCH") != std::string_view::npos) cmach.CUTTL = tool;
}

bool read_tools(int unit, std::string_view path) {
    bool process_seen = false;
    return for_each_line(unit, kLongestShortLine, [&](std::string_view line) {
        // Tested before the count is raised, so the last row of the table is still used and no
        // line is written beyond it.
        if (cmach.NTOOL == kMostMachineTools) {
            warn("WARNING: TOO MANY TOOLS; THE REST IS IGNORED IN MACHINE FILE:", path);
            return false;
        }
        // The count is raised first: tools are numbered from 1, and note_role then looks at the
        // row just filled.
        take_tool(line, ++cmach.NTOOL, path);
        note_role(cmach.NTOOL, process_seen);
        return true;
    });
}

void echo_machine() {
    JSPAIROBJECT("MachineToolData");
    JSPAIRSTRING("Name", cmach.MCHNAM);
    JSPAIRINT2("SetupTime", cmach.SETUPT);
    JSPAIRFLOAT("OperatorRate", cmach.OPRATE);
    JSPAIRFLOAT("BurdenRate", cmach.BURDEN);
    JSPAIRFLOAT("BedLength", cmach.BEDLEN);
    JSPAIRFLOAT("BedWidth", cmach.BEDWID);
    JSPAIRSTRING("Description", cmach.MCHDSC);
    JSPAIRINT("ProgramNumberMinimum", cfiles.PNRMIN);
    // The closing pair must carry the Last mark; a pair added after it would have to take the mark
    // over.
    JSPAIRINT("ProgramNumberMaximum", cfiles.PNRMAX, JsonItem::Last);
    JSENDOBJECT();
}

}  // namespace

void MCHINT(std::string_view path, int unit) {
    path = trimmed(path);
    if (!open_sequential(unit, path, OpenAs::Existing)) {
        fail("MCHINT: CAN NOT OPEN MACHINE FILE:", path);
        return;
    }
    const UnitGuard guard(unit);
    // Tool 1 stands in for both roles until note_role finds a better one. The count starts again
    // because the file can be read more than once in a run, and old rows must not count.
    cmach.CLMPTL = 1;
    cmach.CUTTL = 1;
    cmach.NTOOL = 0;

    std::string line;
    const bool has_machine = read_line(unit, line, kLongestShortLine) == ReadStatus::Ok;
    if (has_machine) take_machine(line, path);
    // An empty file is a failure, and the tools are not tried without a machine line.
    if (!has_machine || !read_tools(unit, path)) {
        fail("MCHINT: ERROR READING MACHINE FILE:", path);
        return;
    }
    if (cfiles.JSNRPT) echo_machine();
}

}  // namespace korvane
