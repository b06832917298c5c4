/*
 * Reads the placements of the last block in the result file into layout pieces. The whole block is
 * read first, then the file is deleted, and only then is each line parsed and checked against the
 * part tables and the ordered quantity. A bad line costs only itself, with a warning; a file that
 * cannot be opened or ends inside a block makes the read fail and leaves the list empty.
 */
#include <cmath>
#include <map>
#include <optional>

#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/geometry_file/geometry_file.h"
#include "input/tables/tables.h"
#include "rectnest/exchange/exchange.h"

namespace korvane {
namespace {

constexpr int kResultUnit = 13;
constexpr std::string_view kResultFile = "Output.txt";

/// The placement lines of a block, and the number in the file of the first of them.
struct Block {
    std::vector<std::string> lines;
    int first_line = 0;
};

/// The file is a run of blocks, each a count and that many lines. Nothing when it ends inside one.
std::optional<Block> read_last_block() {
    Block block;
    int lines_read = 0;
    for (std::string line; read_line(kResultUnit, line) == ReadStatus::Ok;) {
        ++lines_read;
        if (trimmed(line).empty()) continue;
        const std::optional<int> count = parse_i(STRTOK(line, ',', 1));
        if (!count || *count < 0) {
            warn("LODNEX: BAD COUNT LINE:", trimmed(line));
            continue;
        }
        block = {.first_line = lines_read + 1};
        while (std::ssize(block.lines) < *count) {
            if (read_line(kResultUnit, block.lines.emplace_back()) != ReadStatus::Ok) return std::nullopt;
            ++lines_read;
        }
    }
    // A file without any block gives an empty one, which the caller treats as success with no
    // pieces.
    return block;
}

/// Nothing when the line names no part that may be placed, or no place for it.
std::optional<LayoutPiece> piece_of(std::string_view line, int line_number) {
    const int part = INTTOK(line, ',', 1);
    // The range test comes first because the number is then used to look up the part's slot.
    if (part < 1 || part > ckits.NPARTS || ckits.TOOLCN[part_slot(part)] < 0) return std::nullopt;
    // Indexed from 2, so an index is also the field number: x, y and angle.
    Array<float, 3, 2> reals;
    for (int field = 2; field <= 4; ++field) {
        const Token token = STRTOK(line, ',', field);
        const std::optional<float> real = parse_f(token);
        if (token.length <= 0 || !real || std::abs(*real) > kLargestCoordinate) return std::nullopt;
        reals[field] = *real;
    }
    const std::string place = concat("LINE ", INTSTR(line_number));
    const bool mirrored = checked_integer(STRTOK(line, ',', 5), {kResultFile, place, 5, "Mirror"}) > 0;
    return LayoutPiece{.GPART = part, .GX = reals[2], .GY = reals[3], .GANG = reals[4], .GMIRR = mirrored};
}

}  // namespace

bool read_exchange_result(GrowingArray<LayoutPiece>& pieces) {
    pieces.clear();
    const UnitGuard guard(kResultUnit);
    if (!open_sequential(kResultUnit, kResultFile, OpenAs::Existing)) {
        warn("LODNEX: CAN NOT OPEN RESULT FILE:", kResultFile);
        return false;
    }
    const auto block = read_last_block();
    if (!block) {
        fail("LODNEX: UNEXPECTED END OF FILE:", kResultFile);
        return false;
    }
    // Reached only after a complete read; a file cut short is not deleted here.
    close_unit(kResultUnit, Disposal::Delete);

    // Counts the valid lines of each part, surplus ones included. With two ordered, the first two
    // are kept and any later ones are dropped.
    std::map<int, int> copies;
    for (int line_number = block->first_line; const std::string& line : block->lines) {
        const std::optional<LayoutPiece> piece = piece_of(line, line_number++);
        if (!piece) {
            warn("LODNEX: BAD PLACEMENT LINE:", trimmed(line));
        } else if (++copies[piece->GPART] > quantity_of(cfiles.CURSLT, piece->GPART)) {
            warn("LODNEX: MORE COPIES THAN ORDERED:", trimmed(line));
        } else {
            pieces.push_back(*piece);
        }
    }
    return true;
}

}  // namespace korvane
