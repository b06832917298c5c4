#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "const.h"
#include "platform/numbers.h"
#include "rectnest/strips/steps.h"

namespace korvane {
namespace {

constexpr int kPickLists = 2;  ///< one sorted by x size, one by y size

/// True when the strip is to grow next, false for the column.
bool LENSID(const StripSetting& setting, float length_left, float width_left) {
    if (setting.PL != setting.PW) return setting.PL > setting.PW;
    if (setting.PL == 1) return width_left >= length_left;
    return setting.PL == 2 && length_left > width_left;
}

/// One arm of the L: the strip or the column. Sizes are seen from the arm: x along it, y across it.
struct Arm {
    bool is_strip;
    View<const int> picks;  ///< none when the setting has no such arm
    std::vector<Run>& runs;
    float span;           ///< of the space, along the arm
    float left;           ///< of that span
    float thickness = 0;  ///< of the corner piece
    float reference = 0;  ///< thickness of the piece added last
    int list = 0;         ///< number of the pick list, 0 for none

    Size size_of(int entry) const { return is_strip ? GETPIK(entry) : GETPIK(entry).turned(); }
};

View<const int> pick_list(int number) {
    if (number == 0) return {};
    return number == 1 ? sorinf.LSTX : sorinf.LSTY;
}

class LBuilder {
public:
    explicit LBuilder(const StripSetting& setting)
        : setting_(setting),
          strip_{true, pick_list(setting.ML), choose.LSTA, next.NL, next.NL, 0, 0, setting.ML},
          column_{false, pick_list(setting.MW), choose.LSTB, next.NW, next.NW, 0, 0, setting.MW} {}

    void build() {
        Arm* arm = nullptr;
        do {
            arm = LENSID(setting_, strip_.left, column_.left) ? &strip_ : &column_;
        } while (grow(*arm));
        if (uniform_ && started()) ADDEXT(*arm, {arm->left, arm->reference});
        while (grow(other(*arm))) {
        }
    }

private:
    static bool started() { return !choose.LSTA.empty(); }
    Arm& other(const Arm& arm) { return arm.is_strip ? column_ : strip_; }

    bool grow(Arm& arm) {
        const std::optional<Run> run = NEXPIC(arm);
        if (!run) return false;
        const Size size = arm.size_of(run->entry);
        if (needs_allowance(arm, size)) ADDEXT(arm, {parplt.EXTRA, size.y});
        if (started()) {
            arm.runs.push_back(*run);
        } else {
            choose.LSTA.push_back(*run);
            arm.thickness = size.y;
            other(arm).thickness = other(arm).reference = size.x;
            other(arm).left -= size.y;
        }
        arm.left -= size.x;
        arm.reference = size.y;
        return true;
    }

    /// Takes the first entry of the arm's pick list that fits, with as many pieces as lie across the arm.
    std::optional<Run> NEXPIC(Arm& arm) {
        int& start = search_start_[arm.list];
        for (int position = start; position <= arm.picks.size(); ++position) {
            const int entry = arm.picks[position];
            const Size size = arm.size_of(entry);
            int& quantity = cursol.REMQTY[std::abs(entry)];
            if (quantity <= 0 || !size.fits_in({arm.left, other(arm).span}) || breaks_uniformity(arm, size) ||
                EXTBAD(arm, size)) {
                start = position;
            } else if (!OVERLP(arm, size)) {
                const int count = reccom.SIMPLE ? std::clamp(to_int(arm.thickness / size.y), 1, quantity) : 1;
                quantity -= count;
                return Run{entry, count};
            }
        }
        return std::nullopt;
    }

    bool breaks_uniformity(const Arm& arm, Size size) const {
        return uniform_ && started() && std::abs(size.y - arm.reference) > const_.TOL;
    }

    static bool needs_allowance(const Arm& arm, Size size) {
        return arm.is_strip && parplt.EXTRON && started() && std::abs(size.y - arm.reference) > kSizeSlack;
    }

    /// Whether there is no room for the allowance that the piece needs before it.
    static bool EXTBAD(const Arm& arm, Size size) {
        return needs_allowance(arm, size) && arm.left < size.x + parplt.EXTRA;
    }

    /// Whether a piece that is thicker than its arm runs into a piece of the other arm.
    bool OVERLP(const Arm& arm, Size size) {
        const std::vector<Run>& crossing = other(arm).runs;
        const std::size_t after_corner = arm.is_strip ? 0 : 1;
        float passed = 0;
        for (std::size_t index = after_corner; index < crossing.size() && passed < size.y - arm.thickness; ++index) {
            const Size obstacle = arm.size_of(crossing[index].entry);
            if (obstacle.x > arm.span - arm.left + rounding(arm)) return true;
            passed += obstacle.y;
        }
        return false;
    }

    /// The length used so far is a difference of large numbers, and may fall short of the very piece that used it.
    static float rounding(const Arm& arm) { return arm.span * 0x1p-22f; }

    /// Fills a length of the arm with a gap.
    static void ADDEXT(Arm& arm, Size size) {
        const Size gap = arm.is_strip ? size : size.turned();
        arm.runs.push_back({parplt.rectangles.push_back({.RECX = gap.x, .RECY = gap.y}), 1});
        arm.left -= size.x;
    }

    StripSetting setting_;
    /// Where the search of each pick list starts. When both arms take the same list, they share it.
    std::array<int, kPickLists + 1> search_start_{1, 1, 1};
    Arm strip_;
    Arm column_;
    bool uniform_ = parplt.method_is_one_of("678");  ///< an arm takes pieces of one thickness, and then is closed
};

}  // namespace

void BESMTH(const StripSetting& setting) {
    choose = SpaceLayout();
    LBuilder(setting).build();
}

}  // namespace korvane
