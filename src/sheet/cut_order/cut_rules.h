// What the files of the cut order share: the tests on two entries, and the steps of `CUTSEQ`.
// A comparison is 1 when its first argument comes first, -1 when it comes second, and 0 when that is undecided.
#pragma once

#include "cfiles.h"
#include "sheet/cut_order/cut_order.h"

namespace korvane {

struct Interval {
    float high;
    float low;

    float length() const { return high - low; }
};

/// Orders two intervals. Overlapping ones are undecided unless each stands well out beyond the other.
inline int MAXFUN(Interval a, Interval b) {
    constexpr float kLeastOverhang = 0.2f;
    if (a.high < b.low) return 1;
    if (a.low > b.high) return -1;
    if (a.high > b.high) {
        if (b.low > a.low) return 0;
        return (a.high - b.high) / a.length() * ((a.low - b.low) / b.length()) < kLeastOverhang ? 0 : -1;
    }
    return b.low > a.low && (b.high - a.high) / b.length() * ((b.low - a.low) / a.length()) >= kLeastOverhang ? 1 : 0;
}

inline bool cut_option(int bit) { return (cfiles.CUTOPT & bit) != 0; }

/// One of the two axes along which a sheet is cut.
struct CutAxis {
    bool is_y;
    bool reversed;

    static CutAxis primary() { return {cut_option(kPrimaryIsYBit), cut_option(kPrimaryReversedBit)}; }
    static CutAxis secondary() { return {!cut_option(kPrimaryIsYBit), cut_option(kSecondaryReversedBit)}; }

    Interval span(const Box& box) const { return is_y ? Interval{box.ymax, box.ymin} : Interval{box.xmax, box.xmin}; }
    float position(Point point) const { return is_y ? point.y : point.x; }
    int directed(int comparison) const { return reversed ? -comparison : comparison; }
    int compare(const Box& a, const Box& b) const { return directed(MAXFUN(span(a), span(b))); }
};

/// Whether b overlaps a on both axes and is not the larger: a is to become its father.
inline bool SMALIN(const Box& a, const Box& b) {
    if (b.length() > a.length()) return false;
    if (b.width() > a.width() && b.length() * b.width() > 0.8f * (a.length() * a.width())) return false;
    return MAXFUN({a.xmax, a.xmin}, {b.xmax, b.xmin}) == 0 && MAXFUN({a.ymax, a.ymin}, {b.ymax, b.ymin}) == 0;
}

/// Whether a lies beyond b in the same lane: a is to become its father.
inline bool SMABAK(const Box& a, const Box& b) {
    return CutAxis::primary().compare(a, b) == 0 && CutAxis::secondary().compare(a, b) == -1;
}

/// Whether b must wait while a is still to be cut.
inline bool BTHBET(const Box& a, const Box& b) {
    return CutAxis::primary().compare(a, b) >= 0 && CutAxis::secondary().compare(a, b) == 1;
}

/// 1 when the first is larger, -1 when it is smaller, 0 when they are equal within `TOL`.
int R4GT(float a, float b);

/// Compares two entries by their spans, then their sizes, then their centroids.
int MFUN(const CutEntry& a, const CutEntry& b);

/// Compares two entries by the edges that the cut meets first.
int EFUN(const CutEntry& a, const CutEntry& b);

/// Links equal single-torch parts that stand one torch spacing apart: the lower is cut first, and both boxes span
/// the pair.
void VARFTH(CutEntries& entries);

/// The first, rough order, which brings equal torch counts together.
void TORSEQ(const CutEntries& entries, CutOrder& order);

/// Among the entries of a group that have one father, makes a the father of b wherever `test(a, b)` holds.
void ADDFTH(CutEntries& entries, View<const int> group, bool (*test)(const Box&, const Box&));

/// Puts the entries of one group into cutting order. `cut` marks, by entry, those that have their place.
void CURSEQ(const CutEntries& entries, View<int> group, GrowingArray<char>& cut);

}  // namespace korvane
