// What all result files share: a unit that is closed on every way out, and whose failed writes end in a warning.
#pragma once

#include <string>
#include <string_view>

#include "platform/units.h"

namespace korvane {

/// A result file on its unit.
class ResultFile {
public:
    /// `owner` is the routine that the warning about a failed write names.
    explicit ResultFile(int unit, std::string_view owner = "FINOUT") : unit_(unit), owner_(owner) {}
    ResultFile(const ResultFile&) = delete;
    ResultFile& operator=(const ResultFile&) = delete;
    ~ResultFile() { close(); }

    /// These are silent when they fail, since each file has its own message for that.
    bool open(std::string_view path, OpenAs how = OpenAs::Replacement);
    bool open_for_appending(std::string_view path);
    bool open_records(std::string_view path, int record_bytes);

    void write(std::string_view line) const { write_line(unit_, line); }

    /// False, after a warning, when something written did not reach the file. True when the file is not open.
    bool close();

    int unit() const { return unit_; }
    bool is_open() const { return open_; }

private:
    int unit_;
    std::string_view owner_;
    std::string path_;
    bool open_ = false;
};

/// The text without trailing filler, or one blank when nothing else is left.
std::string_view at_least_a_blank(std::string_view text);

/// A sheet's number as file names hold it: three digits, or more where it takes more.
std::string sheet_digits(int sheet);

}  // namespace korvane
