#include <algorithm>

#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "prg_id.h"
#include "results/writer/sheet_writer.h"

namespace korvane {
namespace {

constexpr auto npos = std::string_view::npos;

std::size_t start_of_file_name(std::string_view path) { return path.find_last_of("/\\:") + 1; }

std::size_t start_of_extension(std::string_view path) {
    const std::size_t point = path.rfind('.');
    return point != npos && point >= start_of_file_name(path) ? point : path.size();
}

std::string_view marker() {
    if (prg_id.PRGID == "VORT-LNK") return ".";
    if (prg_id.PRGID == "Vexomar") return "t";
    return cfiles.RNSNAM.blank() ? "_" : "r";
}

/// The first sheet has the old sheet's name with an "r" for its last "_". The others count on from the number behind
/// it; where there is none, they have their own appended, so that no two share a file and none replaces the old one.
std::string renested_path(int number) {
    const std::string_view old_path = cfiles.RNSNAM.trimmed();
    const std::string_view extension = old_path.substr(start_of_extension(old_path));
    std::string stem(old_path.substr(0, start_of_extension(old_path)));

    if (const std::size_t mark = stem.rfind('_'); mark != npos && mark >= start_of_file_name(stem)) {
        stem[mark] = 'r';
        const int sheets_before = number - sheet_number_base() - 1;
        if (sheets_before == 0) return concat(stem, extension);

        const std::string ending = stem.substr(mark + 1);
        if (ending.size() == 3 && ending.find_first_not_of("0123456789") == npos) {
            return concat(stem.substr(0, mark + 1), sheet_digits(INTTOK(ending, ',', 1) + sheets_before), extension);
        }
    }
    return concat(stem, "r", sheet_digits(number), extension);
}

}  // namespace

int sheet_number_base() {
    const std::string_view path = cfiles.RNSNAM.trimmed();
    const std::string name = padded(path.substr(start_of_file_name(path)), 8);
    return std::max(INTTOK(name.substr(5), ',', 1) - 1, 0);
}

std::string sheet_name(int number) { return concat(cinfrm.NSTNAM.trimmed(), marker(), sheet_digits(number)); }

std::string nest_file_path(int number) {
    return cfiles.RNSNAM.blank() ? data_path(concat(sheet_name(number), ".VXM")) : renested_path(number);
}

std::string with_extension(std::string_view path, std::string_view extension) {
    return concat(path.substr(0, start_of_extension(path)), extension);
}

std::string result_name_field(int number) { return padded(concat(sheet_name(number), ".VXM"), kLongestPath); }

void warn_of_nesting_file(int number) { warn("FINOUT: UNABLE TO OPEN NESTING FILE:", result_name_field(number)); }

}  // namespace korvane
