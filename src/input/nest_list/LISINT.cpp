#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/files/lines.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/nest_list/nest_list.h"

namespace korvane {
namespace {

constexpr int kMostFieldsOfBareEntry = 8;
constexpr int kStatusField = 6;
constexpr int kWordLength = 16;

std::string_view word_of(std::string_view text) { return trimmed(text.substr(0, kWordLength)); }

bool is_to_be_nested(std::string_view line, std::string_view name) {
    const int fields = NUMTOK(line, ',');
    if (fields <= kMostFieldsOfBareEntry) return true;
    if (UPCSTR(word_of(STRTOK(line, ',', fields))) != UPCSTR(word_of(cfiles.LSTFLT.field()))) return false;

    const std::string_view status = word_of(STRTOK(line, ',', kStatusField));
    for (const std::string_view done : {"SENT", "CUT"}) {
        if (status.find(done) == std::string_view::npos) continue;
        warn("WARNING:CANNOT NEST ", done, " NEST:", name);
        return false;
    }
    return true;
}

}  // namespace

std::string nest_list_path() { return data_path(with_set_extension("NESTLIS", "LIS")); }

std::vector<std::string> LISINT(std::string_view path, int unit) {
    std::vector<std::string> names;
    if (!open_sequential(unit, path, OpenAs::Existing)) {
        fail("LISINT: CAN NOT OPEN NEST LIST FILE:", trimmed(path));
        return names;
    }
    const UnitGuard guard(unit);
    const bool readable = for_each_line(unit, kLongestLine, [&](std::string_view line) {
        const std::string_view name = trimmed(STRTOK(line, ',', 1).text.substr(0, kLongestNestName));
        if (is_to_be_nested(line, name)) names.emplace_back(name);
        return true;
    });
    if (!readable) fail("LISINT: ERROR READING NEST LIST FILE:", trimmed(path));
    return names;
}

}  // namespace korvane
