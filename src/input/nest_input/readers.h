// The steps of reading a nest's input, and what they share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/text/text.h"
#include "results/json/json.h"

namespace korvane {

/// Where the parts and the plates come from: their own lists, or the batch file, which stays open on the unit.
struct NestSource {
    int unit;
    std::string nest;
    std::string path;  ///< of the file that holds the parameter line
    bool is_batch;
};

/// The fields of each line of a job file, beyond which a line has moved its fields.
inline constexpr int kParameterFields = 47;
inline constexpr int kPartFields = 22;
inline constexpr int kPlateFields = 15;

/// A line of a job file, whose fields are echoed in the JSON report as they are taken. Its numbers are read through
/// `numbers`, which reports the mistyped ones, when it is given.
class EchoedLine {
public:
    static constexpr int kLongestText = 256;

    explicit EchoedLine(std::string_view line, CheckedLine* numbers = nullptr) : line_(line), numbers_(numbers) {}

    /// The field as it stands, without an echo.
    Token token(int field) const { return STRTOK(line_, ',', field); }
    std::string_view plain(int field, int width = kLongestText) const;

    /// The report writes slashes for backslashes, and a text that went into it keeps them.
    std::string text(int field, std::string_view key, int width = kLongestText, JsonItem item = JsonItem::More) const;
    int integer(int field, std::string_view key, JsonItem item = JsonItem::More) const;
    float real(int field, std::string_view key) const;

    /// A real that is a length, and is limited as by `sane_length`.
    float length(int field, std::string_view key) const;

    /// Whatever is neither blank nor begins with a capital N means yes.
    bool says_yes(int field) const;
    bool yes_or_no(int field, std::string_view key) const;

private:
    std::string_view line_;
    CheckedLine* numbers_;
};

/// A part's angle differs from its orientation by no more than this, in degrees.
inline constexpr float kLargestDeviation = 180;

/// The size of a plate without limits. Nothing longer can be computed with.
inline constexpr float kUnlimitedLength = 1.0e8f;

/// The length; or, with a warning that names the field, the nearest one within `kUnlimitedLength` of 0.
float sane_length(float length, std::string_view key);

/// The quantity; or, with a warning that names what it counts, the largest one that the tables hold.
int capped_quantity(int quantity, std::string_view name);

/// Whether files can be written under this name without leaving the data directory. Warns when not.
bool is_safe_nest_name(std::string_view name);

enum class JobList { Parts, Plates };

/// The file that holds the list: its own, or the batch file.
std::string list_path(const NestSource& source, JobList list);

/// Hands each line of a list to `take`, for as long as that returns true. False, with a warning, when the list cannot
/// be read.
bool read_list(const NestSource& source, JobList list, const std::function<bool(std::string_view)>& take);

/// Fills `cinfrm` and `tools` from the parameter line. False, with a warning, when the nest must not be run.
bool take_parameters(std::string_view line, const NestSource& source);

/// Whether the method list holds the exchange method.
bool uses_exchange_method();

/// The first look at the plate list, which leaves in `temptemp` how much room a kit may take.
bool measure_plates(const NestSource& source);

/// Fills the part table and the quantity tables.
bool read_parts(const NestSource& source);

/// Fills the plate table and the stock counts, which lie behind those.
bool read_plates(const NestSource& source);

/// Each starts its work files afresh. False, with a warning, when one does not open.
bool open_offset_file();
bool open_table_files();
bool open_shape_save_file();

}  // namespace korvane
