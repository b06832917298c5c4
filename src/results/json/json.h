// The JSON report of a nest. The input readers begin it and the output writer ends it, one item a line, all through
// the routines below. They write whenever the report is open, so callers test `cfiles.JSNRPT` only to save work.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/numbers.h"

namespace korvane {

inline constexpr int kJsonUnit = 45;

/// The path of a nest's report in the data directory.
std::string json_report_path(std::string_view nest_name);

/// Replaces the nest's report and writes its head, up to the line that opens "Inputs". False when it cannot be opened.
bool begin_json_report(std::string_view nest_name);

/// Closes the report, finished or not, and warns when it could not be written. Does nothing when none is open.
void close_json_report();

/// An item ends with a comma, unless it is the last of its object or array.
enum class JsonItem { More, Last };

/// Opens an object that has no key: the line "{".
void JSSTARTOBJECT();
/// Closes an object: "}", and a comma unless it is the last item.
void JSENDOBJECT(JsonItem item = JsonItem::More);
/// Opens an array that has no key: the line "[".
void JSSTARTARRAY();
/// Closes an array: "]", and a comma unless it is the last item.
void JSENDARRAY(JsonItem item = JsonItem::More);

/// Open an object or an array under a key.
void JSPAIROBJECT(std::string_view key);
void JSPAIRARRAY(std::string_view key);

/// A text, trimmed, with slashes for its backslashes and with quotes and control characters escaped.
void JSPAIRSTRING(std::string_view key, std::string_view text, JsonItem item = JsonItem::More);

/// The same for a field, which keeps the slashes afterwards. Pass `field.trimmed()` to leave it alone.
template <int N>
void JSPAIRSTRING(std::string_view key, FixedText<N>& field, JsonItem item = JsonItem::More) {
    std::replace(field.data(), field.data() + N, '\\', '/');
    JSPAIRSTRING(key, field.trimmed(), item);
}

/// A text that the caller has escaped, trimmed and otherwise unchanged.
void JSPAIRSTRINGWITHESCAPE(std::string_view key, std::string_view text, JsonItem item = JsonItem::More);

/// A real in engineering notation, as in 250.000000000E-03. JSON has no word for a non-finite one, which becomes 0.
void JSPAIRFLOAT(std::string_view key, float value, JsonItem item = JsonItem::More);

/// An integer in as few characters as it takes.
void JSPAIRINT(std::string_view key, int value, JsonItem item = JsonItem::More);
/// An 8-bit integer, as `JSPAIRINT` writes it.
inline void JSPAIRINT1(std::string_view key, int8_t value, JsonItem item = JsonItem::More) {
    JSPAIRINT(key, value, item);
}
/// A 16-bit integer, as `JSPAIRINT` writes it.
inline void JSPAIRINT2(std::string_view key, int16_t value, JsonItem item = JsonItem::More) {
    JSPAIRINT(key, value, item);
}

/// A logical: true or false.
void JSPAIRBOOL(std::string_view key, bool value, JsonItem item = JsonItem::More);
/// An 8-bit logical, true when it is not 0.
inline void JSPAIRBOOL1(std::string_view key, int8_t value, JsonItem item = JsonItem::More) {
    JSPAIRBOOL(key, value != 0, item);
}

/// Ends an array all of whose elements had a comma: adds the object that readers ignore, then the closing bracket.
void end_json_array_with_filler(JsonItem item);

}  // namespace korvane
