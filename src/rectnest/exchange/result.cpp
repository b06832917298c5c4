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

/// The file is a run of blocks, each a count and that many lines. Nothing when it ends inside one.
std::optional<std::vector<std::string>> read_last_block() {
    std::vector<std::string> block;
    for (std::string line; read_line(kResultUnit, line) == ReadStatus::Ok;) {
        if (trimmed(line).empty()) continue;
        const std::optional<int> count = parse_i(STRTOK(line, ',', 1));
        if (!count || *count < 0) {
            warn("LODNEX: BAD COUNT LINE:", trimmed(line));
            continue;
        }
        block.clear();
        while (std::ssize(block) < *count) {
            if (read_line(kResultUnit, block.emplace_back()) != ReadStatus::Ok) return std::nullopt;
        }
    }
    return block;
}

std::optional<LayoutPiece> piece_of(std::string_view line) {
    const int part = INTTOK(line, ',', 1);
    if (part < 1 || part > ckits.NPARTS || ckits.TOOLCN[part_slot(part)] < 0) return std::nullopt;
    Array<float, 3, 2> reals;
    for (int field = 2; field <= 4; ++field) {
        const Token token = STRTOK(line, ',', field);
        const std::optional<float> real = parse_f(token);
        if (token.length <= 0 || !real || std::abs(*real) > kLargestCoordinate) return std::nullopt;
        reals[field] = *real;
    }
    return LayoutPiece{
        .GPART = part, .GX = reals[2], .GY = reals[3], .GANG = reals[4], .GMIRR = INTTOK(line, ',', 5) > 0};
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
    close_unit(kResultUnit, Disposal::Delete);

    std::map<int, int> copies;
    for (const std::string& line : *block) {
        const std::optional<LayoutPiece> piece = piece_of(line);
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
