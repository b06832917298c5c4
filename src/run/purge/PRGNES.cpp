#include <algorithm>
#include <array>
#include <functional>

#include "boltmp.h"
#include "cfiles.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/sorting/sorting.h"
#include "foundation/text/text.h"
#include "input/geometry_file/geometry_file.h"
#include "run/purge/purge.h"
#include "tmpstr.h"

namespace korvane {
namespace {

constexpr int kListUnit = 12;
constexpr int kScratchUnit = 21;
constexpr int kOldFileUnit = 22;

// Words of a nest file's header extension.
constexpr int kFirstProgramWord = 37;
constexpr int kSheetCountWord = 39;

/// A sheet is named by its nest, one of these markers and its number: three digits, or more from 1000 on.
constexpr std::string_view kMarkers = "_.tr";
constexpr std::size_t kSheetDigits = 3;
constexpr std::size_t kSheetSuffixLength = 1 + kSheetDigits;

constexpr std::array<std::string_view, 15> kSupportExtensions = {".CUT", ".SHT", ".MPR", ".TAB", ".RIV",
                                                                 ".SRC", ".TX2", ".BRG", ".CHP", ".XML",
                                                                 ".BAK", ".BK2", ".PRT", ".LAB", ".TSK"};

std::string_view sheet_of(std::string_view line) { return trimmed(STRTOK(line, ',', 1)); }

std::string nest_file_of(std::string_view sheet) { return data_path(concat(sheet, ".VXM")); }

/// The digits in which a name ends.
std::string_view number_of(std::string_view sheet) { return sheet.substr(sheet.find_last_not_of("0123456789") + 1); }

/// Whether a file lies under this name that does not begin with the record of a sheet.
bool names_other_file(std::string_view sheet) {
    if (!stays_in_folder(sheet) || !open_sequential(kOldFileUnit, nest_file_of(sheet), OpenAs::Existing)) return false;
    const UnitGuard guard(kOldFileUnit);
    return REDPRT(kOldFileUnit) != ReadStatus::Ok || boltmp.NCONT == 0 || boltmp.CSTAT[1] != kSheetStatus;
}

/// The position of the nest that has a sheet of this name, or 0.
int nest_of(std::string_view sheet, std::span<const std::string> nests) {
    const std::string_view number = number_of(sheet);
    if (number.size() < kSheetDigits || sheet.size() <= number.size() + 1) return 0;
    const std::string_view name = sheet.substr(0, sheet.size() - number.size() - 1);
    if (kMarkers.find(sheet[name.size()]) == kMarkers.npos) return 0;

    // The search looks at 60 characters, and the name of a nest's results may have more.
    const View<const std::string> names(nests);
    const int nest = IN60(name, names);
    if (nest == 0 || trimmed(names[nest]) != name) return 0;

    // A longer number is seldom a sheet's, and may as well be the year or the order number in the name of a part.
    return number.size() == kSheetDigits || (number.front() != '0' && !names_other_file(sheet)) ? nest : 0;
}

std::vector<std::string> support_files_of(std::string_view sheet) {
    std::vector<std::string> names;
    if (sheet.find('_', sheet.find_last_of("/\\") + 1) != sheet.npos) names.push_back(concat(sheet, ".TXT"));

    // Further placement files of a sheet have 2 to 5 for the first of its three digits.
    const std::size_t marker = sheet.size() - kSheetSuffixLength;
    for (char digit = '2'; digit <= '5' && sheet[marker] == '_'; ++digit) {
        names.push_back(concat(sheet, ".TXT"));
        names.back()[marker + 1] = digit;
    }
    for (const std::string_view extension : kSupportExtensions) names.push_back(concat(sheet, extension));
    return names;
}

bool delete_sheet(std::string_view sheet, OldNumbering& numbering) {
    if (!stays_in_folder(sheet)) {
        warn("WARNING: OLD NEST FILE LIES OUTSIDE THE DATA DIRECTORY; LEFT ALONE:", sheet);
        return true;
    }
    const std::string nest_file = nest_file_of(sheet);
    if (!REDDEL(kOldFileUnit, nest_file)) {
        fail("PRGNES: CAN NOT OPEN NEST FILE:", nest_file);
        return false;
    }
    if (tmpstr.NEXTW >= kSheetCountWord) numbering = {tmpstr.NEXT[kFirstProgramWord], tmpstr.NEXT[kSheetCountWord]};

    return std::ranges::all_of(support_files_of(sheet), [](const std::string& name) {
        const std::string path = data_path(name);
        if (!file_exists(path) || UNFDEL(kOldFileUnit, path)) return true;
        fail(" PRGNES: CAN NOT REMOVE SUPPORT FILE:", path);
        return false;
    });
}

struct ResultList {
    std::string_view stem;
    std::string_view open_failure;
    std::string_view read_failure;
};
constexpr ResultList kEditList = {"nestedit",
                                  "PRGNES: CAN NOT OPEN NESTEDIT FILE:", "PRGNES: ERROR READING NESTEDIT FILE:"};
constexpr ResultList kSelectRejectList = {
    "selrejct", "PRGNES: CAN NOT OPEN SELECT REJECT FILE:", "PRGNES: ERROR READING SELECT REJECT FILE"};

enum class Verdict { Keep, Drop, Stop };

/// The lines to keep go to a scratch copy, which takes the list's place only once it is whole.
bool filter_list(const ResultList& list, const std::function<Verdict(std::string_view sheet)>& judge) {
    const std::string path = data_path(concat(list.stem, ".", cfiles.FILSFX.trimmed()));
    const std::string scratch = data_path(concat(list.stem, ".tmp", cfiles.FILSFX.trimmed()));
    const auto give_up = [](std::string_view message, std::string_view file) {
        fail(message, file);
        return false;
    };
    const UnitGuard list_guard(kListUnit);
    const UnitGuard scratch_guard(kScratchUnit, Disposal::Delete);
    if (!open_sequential(kListUnit, path, OpenAs::ExistingOrNew)) return give_up(list.open_failure, path);
    if (!open_sequential(kScratchUnit, scratch, OpenAs::Replacement)) return give_up(list.open_failure, scratch);

    std::string line;
    for (ReadStatus status; (status = read_line(kListUnit, line)) != ReadStatus::End;) {
        if (status == ReadStatus::Error) return give_up(list.read_failure, path);
        const Verdict verdict = judge(sheet_of(line));
        if (verdict == Verdict::Stop) return false;
        if (verdict == Verdict::Keep) write_line(kScratchUnit, trimmed(line));
    }

    close_unit(kListUnit);
    if (close_unit(kScratchUnit) && rename_file(scratch, path)) return true;
    delete_file(scratch);
    return give_up(list.open_failure, path);
}

}  // namespace

std::vector<OldNumbering> PRGNES(std::span<const std::string> nests) {
    std::vector<OldNumbering> numberings(nests.size());
    const bool purged = filter_list(kEditList, [&](std::string_view sheet) {
        const int nest = nest_of(sheet, nests);
        if (nest == 0) return sheet.size() > kSheetSuffixLength ? Verdict::Keep : Verdict::Drop;
        return delete_sheet(sheet, View<OldNumbering>(numberings)[nest]) ? Verdict::Drop : Verdict::Stop;
    });
    if (purged && cfiles.LSTOUT) {
        filter_list(kSelectRejectList, [nests](std::string_view sheet) {
            return nest_of(sheet, nests) > 0 ? Verdict::Drop : Verdict::Keep;
        });
    }
    return numberings;
}

}  // namespace korvane
