/*
 * Writes the JSON report line by line to one fixed unit, without building a tree or checking the
 * nesting. `begin_json_report` opens the file and the first objects, the pair routines add items
 * through `write_pair`, and `close_json_report` ends the file. Callers must therefore match each
 * opening with its closing call and mark the last item themselves.
 */
#include "results/json/json.h"

#include <cmath>

#include "foundation/files/files.h"
#include "foundation/log/log.h"
#include "platform/formats.h"
#include "platform/units.h"
#include "versin.h"

namespace korvane {
namespace {

// Kept from the opening on, since the warning at closing has to name the file.
std::string open_report_path;

std::string_view separator(JsonItem item) { return item == JsonItem::Last ? "" : ","; }

void write_pair(std::string_view key, std::string_view value, JsonItem item) {
    write_line(kJsonUnit, concat("\"", key, "\": ", value, separator(item)));
}

std::string escaped(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string result;
    for (const char character : text) {
        // As a signed `char`, a byte above 127 would be negative and would be taken for a control
        // character below.
        const auto code = static_cast<unsigned char>(character);
        if (character == '\\') {
            result += '/';
        } else if (character == '"') {
            result += "\\\"";
        } else if (code < ' ') {
            result += "\\u00";
            result += kHexDigits[code / 16];
            result += kHexDigits[code % 16];
        } else {
            result += character;
        }
    }
    return result;
}

}  // namespace

std::string json_report_path(std::string_view nest_name) { return data_path(concat(trimmed(nest_name), ".json")); }

bool begin_json_report(std::string_view nest_name) {
    // An earlier report must be closed before the path changes, or a warning about it would name
    // the new file.
    close_json_report();
    open_report_path = json_report_path(nest_name);
    if (!stays_in_folder(nest_name) || !open_sequential(kJsonUnit, open_report_path, OpenAs::Replacement)) return false;

    JSSTARTOBJECT();
    JSPAIRSTRING("NestReport", nest_name);
    JSPAIRSTRING("Version", versin.VERSN.trimmed());
    // Both the outer object and "Inputs" are still open on return, and need a `JSENDOBJECT` each.
    JSPAIROBJECT("Inputs");
    return true;
}

void close_json_report() {
    if (!close_unit(kJsonUnit)) warn("WARNING: UNABLE TO WRITE JSON REPORT:", open_report_path);
}

void JSSTARTOBJECT() { write_line(kJsonUnit, "{"); }
void JSENDOBJECT(JsonItem item) { write_line(kJsonUnit, concat("}", separator(item))); }
void JSSTARTARRAY() { write_line(kJsonUnit, "["); }
void JSENDARRAY(JsonItem item) { write_line(kJsonUnit, concat("]", separator(item))); }
// `Last` only keeps a comma from following the opening bracket; it says nothing about the item's
// place.
void JSPAIROBJECT(std::string_view key) { write_pair(key, "{", JsonItem::Last); }
void JSPAIRARRAY(std::string_view key) { write_pair(key, "[", JsonItem::Last); }

void JSPAIRSTRING(std::string_view key, std::string_view text, JsonItem item) {
    write_pair(key, concat("\"", escaped(trimmed(text)), "\""), item);
}

void JSPAIRSTRINGWITHESCAPE(std::string_view key, std::string_view text, JsonItem item) {
    write_pair(key, concat("\"", trimmed(text), "\""), item);
}

void JSPAIRFLOAT(std::string_view key, float value, JsonItem item) {
    write_pair(key, stripped(format_en(std::isfinite(value) ? value : 0.0f, 25, 9)), item);
}

void JSPAIRINT(std::string_view key, int value, JsonItem item) { write_pair(key, format_i(value, 0), item); }

void JSPAIRBOOL(std::string_view key, bool value, JsonItem item) { write_pair(key, value ? "true" : "false", item); }

void end_json_array_with_filler(JsonItem item) {
    // The elements before this one end in commas, so one without a comma has to follow to keep the
    // array valid.
    JSSTARTOBJECT();
    JSPAIRBOOL("IgnoreThisLastInArrayObject", true, JsonItem::Last);
    JSENDOBJECT(JsonItem::Last);
    JSENDARRAY(item);
}

}  // namespace korvane
