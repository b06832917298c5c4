// The work files of a nest, which lie in the work directory.
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <span>

#include "cfiles.h"
#include "cinfrm.h"
#include "foundation/environment/environment.h"
#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "foundation/storage/storage.h"
#include "input/nest_input/nest_input.h"
#include "input/nest_input/readers.h"
#include "mpsave.h"
#include "outline/cache/cache.h"

namespace korvane {
namespace {

constexpr int kPartPlateUnit = 19;
constexpr int kMasterUnit = 20;
constexpr int kOffsetUnit = 30;
constexpr int kPlateSaveUnit = 40;

constexpr std::string_view kExtension = "INF";
constexpr std::string_view kPlainShapeSaves = "SHPSAV";
constexpr std::array<std::string_view, 4> kOtherWorkFiles = {"OFFSET", "MASTER", "PARTPLT", "VXMCACHE"};

/// The work files that the run has made and that must not outlive it.
std::set<std::string> temporary_files;
bool shape_saves_are_kept = false;

std::string work_path(std::string_view stem) {
    const std::string directory = GETTMP();
    return path_in(LENS(directory) > 0 ? directory : cfiles.DATDIR.trimmed(), with_set_extension(stem, kExtension));
}

bool open_work_file(int unit, std::string_view stem, std::string_view description) {
    const std::string path = work_path(stem);
    if (!UNFDEL(unit, path) || !open_direct(unit, path, OpenAs::New, kRecordBytes)) {
        warn("INFINT: CAN NOT OPEN ", description, " INFO FILE:", path);
        return false;
    }
    temporary_files.insert(path);
    return true;
}

/// However it is spelt: with "./" in front, or in another case, which is the same file on Windows.
bool names_one_of(std::string_view stem, std::span<const std::string_view> work_files) {
    const std::size_t name_start = stem.find_last_of("/\\") + 1;
    return stem.find_first_not_of("./\\ ") >= name_start &&
           std::ranges::find(work_files, UPCSTR(stem.substr(name_start))) != work_files.end();
}

/// The stem of the shape-save file that the nest's alias asks to keep, if it does. The alias of the nest's own file
/// asks for nothing: that file starts empty and goes with the other work files.
std::optional<std::string_view> stem_of_kept_shape_saves() {
    const std::string_view alias = cinfrm.ALIAS.trimmed();
    if (TALNAM(alias) != kExtension || names_one_of(BASNAM(alias), std::array{kPlainShapeSaves})) return std::nullopt;
    if (stays_in_folder(alias) && !names_one_of(BASNAM(alias), kOtherWorkFiles)) return BASNAM(alias);
    warn("WARNING: NEST ALIAS CAN NOT NAME THE SHAPE SAVE FILE; USING SHPSAV.INF:", alias);
    return std::nullopt;
}

}  // namespace

bool open_offset_file() {
    cfiles.OFSUNT = kOffsetUnit;
    cfiles.SAVUNT = kPlateSaveUnit;
    return open_work_file(kOffsetUnit, "OFFSET", "OFFSET");
}

bool open_table_files() {
    trace("-------BEFORE:MASTER.INF");
    cfiles.MASUNT = kMasterUnit;
    if (!open_work_file(kMasterUnit, "MASTER", "MASTER")) return false;
    trace("-------BEFORE:PARPLT.INF");
    cfiles.PAGUNT = kPartPlateUnit;
    return open_work_file(kPartPlateUnit, "PARTPLT", "PART PLATE");
}

bool open_shape_save_file() {
    mpsave.MUNIT = kShapeSaveUnit;
    const std::optional<std::string_view> kept_stem = stem_of_kept_shape_saves();
    const std::string_view stem = kept_stem.value_or(kPlainShapeSaves);
    const std::string path = work_path(stem);
    if ((stem == kPlainShapeSaves && !UNFDEL(kShapeSaveUnit, path)) || !open_pair_cache(path)) {
        warn("INFINT: CAN NOT OPEN SHAPE SAVE FILE:", path);
        return false;
    }
    shape_saves_are_kept = kept_stem.has_value();
    if (shape_saves_are_kept) {
        temporary_files.erase(path);
    } else {
        temporary_files.insert(path);
    }
    return true;
}

void close_work_files(Disposal disposal) {
    if (shape_saves_are_kept) flush_pair_cache();
    close_work_file(kShapeSaveUnit, shape_saves_are_kept ? Disposal::Keep : disposal);
    shape_saves_are_kept = false;
    for (const int unit : {kOffsetUnit, kPartPlateUnit, kMasterUnit}) close_work_file(unit, disposal);
}

void remove_work_files() {
    close_work_files(Disposal::Delete);
    for (const std::string& path : temporary_files) delete_file(path);
    temporary_files.clear();
}

}  // namespace korvane
