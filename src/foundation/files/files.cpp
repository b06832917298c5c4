#include "foundation/files/files.h"

#include <algorithm>

#include "cfiles.h"
#include "platform/fixed_text.h"
#include "platform/formats.h"
#include "platform/units.h"

namespace korvane {
namespace {

constexpr auto npos = std::string_view::npos;

/// Windows drops the blanks that end a component, so ".. " leads up as well.
bool leads_up(std::string_view component) {
    return stripped(component).starts_with("..") && component.find_first_not_of(". \t") == npos;
}

/// The place of the point that starts the name's extension, if it has one.
std::size_t extension_point(std::string_view name) {
    const std::size_t point = name.rfind('.');
    return point != npos && point + 1 < trimmed(name).size() ? point : npos;
}

}  // namespace

std::string path_in(std::string_view directory, std::string_view name) {
    return concat(trimmed(directory), "/", trimmed(name));
}

std::string data_path(std::string_view name) { return path_in(cfiles.DATDIR.trimmed(), name); }

std::string with_set_extension(std::string_view stem, std::string_view usual_extension) {
    return concat(stem, ".", cfiles.FILSFX == "DAT" ? usual_extension : cfiles.FILSFX.trimmed());
}

std::string derived_name(std::string_view word, int number, int digits) {
    return concat(word, cfiles.FILSFX == "DAT" ? "" : cfiles.FILSFX.trimmed(), format_i(number, 0, digits));
}

bool stays_in_folder(std::string_view name) {
    name = trimmed(name);
    if (name.find('\0') != npos) return false;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (leads_up(name.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

std::string SRCHNM(std::string_view name, std::string_view directory, std::span<const std::string> search_paths,
                   std::string_view type) {
    std::string file = concat(trimmed(name), ".", trimmed(type));
    if (file_exists(file)) return file;
    if (std::string path = path_in(directory, file); file_exists(path)) return path;
    for (const std::string& search_path : search_paths) {
        if (std::string path = path_in(search_path, file); file_exists(path)) return path;
    }
    return file;
}

std::string find_geometry_file(std::string_view name) {
    constexpr std::string_view kType = "VXM";
    if (cfiles.NSRCH < 0) return concat(trimmed(name), ".", kType);
    const std::size_t count = std::min(cfiles.SRCHPT.size(), static_cast<std::size_t>(cfiles.NSRCH));
    return SRCHNM(name, cfiles.DATDIR.trimmed(), std::span(cfiles.SRCHPT).first(count), kType);
}

std::string_view TALNAM(std::string_view name) {
    const std::size_t point = extension_point(name);
    return point == npos ? std::string_view() : trimmed(name.substr(point + 1));
}

std::string_view BASNAM(std::string_view name) {
    const std::size_t point = extension_point(name);
    return point == npos ? std::string_view() : name.substr(0, point);
}

bool WMATCH(std::string_view pattern, std::string_view name) {
    pattern = trimmed(pattern);
    name = trimmed(name);
    const std::size_t first_star = pattern.find('*');
    if (first_star == npos || !name.starts_with(pattern.substr(0, first_star))) return false;
    name.remove_prefix(first_star);

    const std::size_t last_star = pattern.rfind('*');
    const std::string_view suffix = pattern.substr(last_star + 1);
    if (!name.ends_with(suffix)) return false;
    name.remove_suffix(suffix.size());

    for (std::size_t star = first_star; star < last_star;) {
        const std::size_t next_star = pattern.find('*', star + 1);
        const std::string_view middle = pattern.substr(star + 1, next_star - star - 1);
        const std::size_t found = name.find(middle);
        if (found == npos) return false;
        name.remove_prefix(found + middle.size());
        star = next_star;
    }
    return true;
}

bool UNFDEL(int unit, std::string_view path) {
    return open_sequential(unit, path, OpenAs::ExistingOrNew) && close_unit(unit, Disposal::Delete);
}

}  // namespace korvane
