/*
 * Rewrites a clamp list after a sheet has been cut, where entries are value and code pairs parted
 * by semicolons. NEWSTP walks the list, copies plain clamps and joins two neighbouring entries
 * into one stair step. Depending on the change, it then drops steps that the cut covers or
 * shortens them.
 */
#include "const.h"
#include "foundation/text/text.h"
#include "results/scheduler/scheduler.h"

namespace korvane {
namespace {

/// An entry of a clamp list: a clamp, or one of the two sides of a stair step.
struct ClampPair {
    // Pair numbers count from 1: in "10;SL;5;SB" pair 2 reads tokens 3 and 4. The text is owned
    // because shorten() replaces it, while the code is a view.
    ClampPair(std::string_view list, int pair)
        : value(RELTOK(list, ';', 2 * pair - 1)),
          text(STRTOK(list, ';', 2 * pair - 1).text),
          code(STRTOK(list, ';', 2 * pair).text) {}

    bool begins_step() const { return !code.empty() && UPCASE(code[0]) == 'S'; }
    bool on_side(char side) const { return code.size() > 1 && UPCASE(code[1]) == side; }
    std::string written() const { return concat(text, ";", code, ";"); }

    float value;
    std::string text;
    std::string_view code;
};

struct StairStep {
    ClampPair first;
    ClampPair second;

    bool on_side(char side) const { return first.on_side(side) || second.on_side(side); }
    // A step may name its sides in either order, and the R or L code marks the length:
    // "5;SB;10;SL" has length 10 and width 5.
    bool length_comes_second() const { return second.on_side('R') || second.on_side('L'); }
    ClampPair& length() { return length_comes_second() ? second : first; }
    ClampPair& width() { return length_comes_second() ? first : second; }
};

bool outlasts_corner(StairStep& step, const StepCut& cut) {
    const bool side_kept = ((step.on_side('B') && cut.left) == step.on_side('L')) == cut.bottom;
    return side_kept && (step.length().value - const_.TOL > cut.length || step.width().value - const_.TOL > cut.width);
}

/// False when nothing of the step is left.
bool shorten(StairStep& step, const StepCut& cut) {
    // The larger loss alone counts and comes off the matching side. Only the text is rewritten, as
    // written() uses that. With a loss of 4, a side of 10 becomes 6; with a loss of 10 the step is
    // dropped.
    const bool lengthwise = cut.length > cut.width;
    ClampPair& side = lengthwise ? step.length() : step.width();
    const float loss = lengthwise ? cut.length : cut.width;
    side.text = RELSTR(side.value - loss);
    return side.value > loss + const_.TOL;
}

}  // namespace

std::string NEWSTP(StepChange change, const StepCut& cut, std::string_view clamp_list) {
    std::string result;
    const int pairs = NUMTOK(clamp_list, ';') / 2;
    for (int number = 1; number <= pairs; ++number) {
        const ClampPair pair(clamp_list, number);
        if (!pair.begins_step()) {
            result += pair.written();
            continue;
        }
        // The increment takes in the step's second entry, so the loop does not meet it again.
        StairStep step{pair, ClampPair(clamp_list, ++number)};
        if (change == StepChange::Cover ? outlasts_corner(step, cut) : shorten(step, cut)) {
            result += concat(step.first.written(), step.second.written());
        }
    }
    // written() ends each pair with a semicolon; the final one goes, so callers add their own when
    // joining lists.
    if (!result.empty()) result.pop_back();
    return result;
}

}  // namespace korvane
