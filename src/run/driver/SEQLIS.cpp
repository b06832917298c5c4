/*
 * Turns a list of numbers into distinct codes in the order listed: "3;3;9;1" with the range 1 to 8
 * gives 3 and 1 and returns 2.
 */
#include <algorithm>

#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "run/driver/driver.h"

namespace korvane {

int SEQLIS(std::string_view text, CodeList& codes, int lowest, int highest) {
    int count = 0;
    const auto take = [&](int code) {
        const bool is_new = std::count(codes.begin(), codes.begin() + count, code) == 0;
        if (is_new && code >= lowest && code <= highest && count < codes.size()) codes[++count] = to_int16(code);
    };
    for (int entry = 1; entry <= NUMTOK(text, ';'); ++entry) take(INTTOK(text, ';', entry));
    if (count > 0) return count;

    warn("WARNING:BAD LIST VALUES:", text);
    // Goes through the same checks, so a range longer than `codes` is cut at its size.
    for (int code = lowest; code <= highest; ++code) take(code);
    return count;
}

}  // namespace korvane
