// Texts: the fields of a delimited line, numbers as short texts, and the tests on plate names.
// Positions and field numbers count from 1. Quotes do not protect a delimiter.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fixed_text.h"
#include "platform/units.h"

namespace korvane {

/// The length without trailing filler.
inline int LENS(std::string_view text) { return static_cast<int>(trimmed(text).size()); }

/// The number of fields; a blank line has one.
int NUMTOK(std::string_view line, char delimiter);

/// Where a field lies, without its filler. `end` is `start` - 1 for an empty field, `start` - 2 for a missing one.
struct TokenBounds {
    int start;
    int end;
};
TokenBounds POSTOK(std::string_view line, char delimiter, int field);

/// A field without filler and without one pair of enclosing quotes. It points into the line.
struct Token {
    std::string_view text;
    int length;  ///< of the text; -1 for a missing field or a lone quote

    operator std::string_view() const { return text; }
};
Token STRTOK(std::string_view line, char delimiter, int field);

/// The bounds of the field at `cursor` (1 at first), which moves past the next delimiter.
TokenBounds ADVTOK(std::string_view line, char delimiter, int& cursor);

/// The field at the cursor, as `STRTOK` gives it, except that an empty or missing one has length 1 and no text.
Token NEXTOK(std::string_view line, char delimiter, int& cursor);

/// A field as an integer; 0 when it is empty, missing or not one.
int INTTOK(std::string_view line, char delimiter, int field);

/// A field as a finite real; 0 when it is empty, missing or unreadable. An exponent needs a decimal point.
float RELTOK(std::string_view line, char delimiter, int field);

/// A field's text read as `INTTOK` or `RELTOK` reads it, and whether the whole text was a number. A blank text is one:
/// blank is how the job's files say "the default".
template <class Number>
struct NumberRead {
    Number value;
    bool is_number;  ///< false for "2O", "12.5mm", "1E2" or "99999999999", which read as 0 or as a number in part
};
NumberRead<int> as_integer(std::string_view text);
NumberRead<float> as_real(std::string_view text);

/// Where a field of an outside file stands, as a warning names it.
struct FieldPlace {
    std::string_view file;
    std::string_view line;  ///< "PARAMETERS LINE", "PART BRACKET", "LINE 3"
    int field;
    std::string_view name;  ///< as the JSON report names the field, or by what it holds
};

/// A field's text, read as `as_integer` or `as_real` reads it. A text that is neither blank nor a number gives one
/// warning line that names the place and the text as found, and the warning flag; the run goes on with the value.
int checked_integer(std::string_view text, const FieldPlace& place);
float checked_real(std::string_view text, const FieldPlace& place);

/// The numbers of one comma-separated line of an outside file, read as `checked_integer` and `checked_real` read
/// them. A field is reported once, however often it is read.
class CheckedLine {
public:
    CheckedLine(std::string_view line, std::string_view file, std::string_view place);

    /// Whether the line has no more than so many fields. A longer one, nearly always a decimal comma that split a
    /// number, gives one warning for the line, whose fields are then read without warnings: they have moved.
    bool fits(int fields);

    int integer(int field, std::string_view name);
    float real(int field, std::string_view name);

    /// The `part`-th piece of the field, the field split at `delimiter`.
    int integer(int field, char delimiter, int part, std::string_view name);
    float real(int field, char delimiter, int part, std::string_view name);

    std::string_view line() const { return line_; }

private:
    template <class Number>
    Number read(int field, char delimiter, int part, std::string_view name);

    std::string_view line_;
    std::string file_;
    std::string place_;
    bool moved_ = false;
    std::vector<std::pair<int, int>> reported_;  ///< field and part
};

/// Reads one integer in free format from the unit, as `read_integer` does, and reports an item that is not one as
/// `checked_integer` does, under the name given. Such an item leaves the value and gives `ReadStatus::Error`.
ReadStatus read_checked_integer(int unit, int& value, std::string_view file, std::string_view name);

/// An integer in up to 8 characters.
std::string INTSTR(int value);

/// A real with up to four decimals and always a point: "12.", "0.5", "0.".
std::string RELSTR(float value);

/// Hours with two decimals and no leading zero, cut to the field: ".75", "12.25", "123.5".
FixedText<5> GETHRS(float hours);

/// Orders a text, its trailing filler ignored, against a pooled one: 0 when equal, negative when it comes first.
int STREQU(std::string_view text, std::string_view pooled);

/// The position of the last occurrence of `part`, 0 when there is none.
int RINDEX(std::string_view text, std::string_view part);

/// Upper case, for the letters a to z only.
constexpr char UPCASE(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UPCSTR(std::string_view text);

/// The text as it may stand between the tags of an HTML or XML file.
std::string escaped_markup(std::string_view value);

/// Whether a plate name is that of a strip, of a stair-stepped plate, or of neither and not blank: a remnant's.
inline bool STRSTR(std::string_view name) { return name.starts_with("STR") || name.starts_with("str"); }
inline bool STRSTP(std::string_view name) { return name.starts_with("STP") || name.starts_with("stp"); }
inline bool REMNAM(std::string_view name) { return LENS(name) > 0 && !STRSTR(name) && !STRSTP(name); }

/// Seconds since midnight. Take differences with `seconds_between`.
int STRTIM();

/// The value cut toward zero to a multiple of `step`; unchanged for a step of 0.
[[nodiscard]] float FLOOR(float value, float step);

/// Whether an element of this kind belongs to an outline that is nested.
constexpr bool NSTING(int kind) { return kind == 0 || kind == 1 || kind == 7 || kind == 8; }

/// Hooks of the free-area build: whether it is to be interrupted, which it never is, and what happens then.
constexpr bool ITRNAL() { return false; }
inline void LGINTR() {}

}  // namespace korvane
