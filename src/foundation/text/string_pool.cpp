/*
 * Texts lie end to end in one character store, while a separate list keeps their numbers in sorted
 * order for searching. `STR2PS` looks a text up through `SBNSRC` and, on a miss, inserts the new
 * number at the negated result. Only that order list shifts, so numbers already handed out stay
 * valid until the pool is cleared.
 */
#include "foundation/text/string_pool.h"

#include <algorithm>

#include "comstr.h"
#include "foundation/sorting/sorting.h"
#include "foundation/text/text.h"

namespace korvane {

void clear_string_pool() { comstr = StringPool(); }

std::string_view pooled_text(int number) {
    if (number < 1 || number > comstr.NSTR) return {};
    // Entry 1 begins at `STREND[0]`, so that element must be 0 even in an empty pool.
    const int before = comstr.STREND[number - 1];
    return {comstr.STRTXT.data() + before, static_cast<std::size_t>(comstr.STREND[number] - before)};
}

int SBNSRC(std::string_view text) {
    const auto compare = [text](int position) { return STREQU(text, pooled_text(comstr.STRORD[position])); };
    const int position = search_by_halving(comstr.NSTR, compare);
    return position <= comstr.NSTR && compare(position) == 0 ? position : -position;
}

int STR2PS(std::string_view text) {
    const int position = SBNSRC(text);
    if (position > 0) return comstr.STRORD[position];

    const std::string kept(trimmed(text));  // a copy, since the text may lie in the pool itself
    comstr.STRTXT.append(kept.data(), kept.data() + kept.size());
    comstr.STRLST = comstr.STRTXT.size();
    comstr.NSTR = comstr.STREND.push_back(comstr.STRLST);
    comstr.STRORD.insert(-position, comstr.NSTR);
    return comstr.NSTR;
}

std::string PS2STR(int number, int width) {
    const std::string_view text = pooled_text(number);
    return std::string(text.substr(text.size() - std::min(text.size(), static_cast<std::size_t>(width))));
}

int MODNAM(int number) {
    constexpr unsigned char kHighBit = 0x80;
    constexpr int kNameField = 256;
    FixedText<kNameField> name;
    PS2STR(number, name);
    const auto first = static_cast<unsigned char>(name[1]);
    // A first letter P, 0x50, becomes 0xD0; one that already has the high bit becomes 0xFF.
    name[1] = static_cast<char>(first & kHighBit ? 0xFF : first | kHighBit);
    return STR2PS(name.field());
}

}  // namespace korvane
