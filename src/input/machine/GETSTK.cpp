/*
 * Picks the stack entry out of a plate's text and splits it into flag, count, values and height.
 */
#include <algorithm>

#include "foundation/log/log.h"
#include "foundation/text/text.h"
#include "input/machine/machine.h"

namespace korvane {

StackEntry GETSTK(std::string_view text) {
    constexpr int kFieldsBeforeReals = 3;

    StackEntry stack;
    const std::size_t start = text.find("STACK");
    if (start == std::string_view::npos) return stack;
    // Without a closing semicolon the length is huge, and substr stops at the end of the text.
    const std::string_view entry = text.substr(start, text.find(';', start) - start);

    stack.flag = INTTOK(entry, ':', 2);
    stack.count = INTTOK(entry, ':', 3);
    // Every field beyond the last reads as 0, so a vast count need not be followed.
    stack.height = RELTOK(entry, ':', kFieldsBeforeReals + std::clamp(stack.count, 1, NUMTOK(entry, ':')));
    if (stack.count > kMostStackValues + 1) {
        warn("WARNING: TOO MANY VALUES; THE REST IS IGNORED IN STACK ENTRY:", trimmed(entry));
        stack.count = kMostStackValues + 1;
    }
    for (int value = 1; value < stack.count; ++value) {
        stack.values[value] = RELTOK(entry, ':', kFieldsBeforeReals + value);
    }
    return stack;
}

}  // namespace korvane
