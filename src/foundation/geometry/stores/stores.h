// The four point stores: closed loops of any length, grouped in up to eight sets, one set for each orientation.
//
// A store keeps a window of 4096 points and a page of 93 loops in memory; the rest lies in the work file on
// `cfiles.OFSUNT`. Since a read may move the window, everything is handed out by value, and no read is const.
// Points, loops and sets count from 1.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "header.h"
#include "platform/arrays.h"
#include "platform/check.h"
#include "platform/plane.h"

namespace korvane {

inline constexpr int kBlockPoints = 1024;
inline constexpr int kWindowPoints = kWindowBlocks * kBlockPoints;
static_assert(std::has_single_bit(unsigned{kWindowPoints}));
inline constexpr int kLoopsPerPage = 93;
inline constexpr int kDroppedLoop = -1;

/// What is known of a loop besides its points.
struct Loop {
    float area = 0;  ///< positive when it runs clockwise
    float perimeter = 0;
    Box box;
    Point centroid;
    Point inner_point;
    int parent = 0;  ///< position within its set of the loop around it; 0 for none, or `kDroppedLoop`

    constexpr Loop moved(Point by) const {
        return {area, perimeter, box.moved(by), centroid + by, inner_point + by, parent};
    }
};

/// The loops `first` to `last`, and the box around them.
struct LoopSet {
    int first;
    int last;
    Box box;

    constexpr int size() const { return last - first + 1; }
    constexpr bool empty() const { return last < first; }
};

/// 93 loops as the work file and a saved outline hold them.
struct LoopPage {
    Array<float, kLoopsPerPage> SHWRD1;               ///< area
    Array<float, kLoopsPerPage> SHVAL1;               ///< perimeter
    Array<Box, kLoopsPerPage> SHBOX;                  ///< box
    Array<float, kLoopsPerPage> SHP1X, SHP1Y;         ///< centroid
    Array<float, kLoopsPerPage> SHP2X, SHP2Y;         ///< inner point
    Array<std::int16_t, kLoopsPerPage> SHWRD2;        ///< parent
    Array<std::uint16_t, kLoopsPerPage + 1> SHFIRST;  ///< the low 16 bits of the number of its first point
    std::int16_t unused = 0;
};
static_assert(sizeof(LoopPage) == 4096);

class PointStore {
public:
    /// Store 1 to 4; the number decides which records of the work file are its own.
    explicit PointStore(int number);
    PointStore(const PointStore&) = delete;
    PointStore& operator=(const PointStore&) = delete;

    int number() const { return number_; }
    /// Counts the calls that changed what the store holds: while the count stays, so do its contents. (What is written
    /// to `header` directly comes with such a call.)
    std::uint64_t changes() const { return changes_; }
    bool inner() const { return header.HARG2 != 0; }
    int set_count() const { return header.HNLOOP; }
    int loop_count() const { return header.HWORD0; }
    int point_count() const { return header.HNPTS; }

    LoopSet set(int index) const { return {header.HLBEG[index], header.HLEND[index], header.HSETWD[index]}; }
    Loop loop(int index);
    int first_point(int loop) const { return first_points_[loop]; }  ///< also of the loop after the last
    int loop_size(int loop) const { return first_points_[loop + 1] - first_points_[loop]; }
    Vertex point(int index) { return window_[PT2XYI(index, *this)]; }

    /// Replaces `points` by those of a loop. Keep the list from call to call, and nothing is allocated.
    void read_points(int loop, PointList& points);

    /// The points of a loop: in the window where they lie there whole and in one piece, else read into `points`. What
    /// lies in the window stays there until the window moves, or until `take_over` passes it to another store.
    PointView points_of(int loop, PointList& points);

    /// Opens a further set, empty so far, and returns its number.
    int begin_set();

    /// Adds a loop, moved by `shift`, to the last set, whose box takes it in. Returns the loop's number.
    int append_loop(const Loop& loop, PointView points, Point shift = {});

    /// `append_loop` with the points of loop `source_loop` of a store, copied straight from its window when that is
    /// another store's.
    int append_loop(const Loop& loop, PointStore& source, int source_loop, Point shift = {});

    /// Replaces what is known of a loop. The box of its set stays as it is.
    void set_loop(int index, const Loop& loop);

    /// Takes over all that another store holds, when it holds it all in memory, and empties that one. Where each loop
    /// came into the other store moved by nothing, this store is left as a copy of each loop moved by nothing would
    /// leave it. False, with nothing changed, when the other store has paged out any of it.
    bool take_over(PointStore& other);

    StoreHeader header;

    /// Empties the store. `inner` marks an outline that the moving part stays inside.
    friend void INTSHP(PointStore& store, bool inner);

    /// Brings a point into the window and returns its slot in `window_`. The points that follow it lie in the slots
    /// that follow, for `run_from(slot)` points.
    friend int PT2XYI(int point, PointStore& store) {
        const int offset = point - store.header.HPTFST;
        return offset >= 0 && offset < kWindowPoints ? store.slot_at(offset) : store.move_window(point);
    }

    /// Steps on from a slot of the window and returns the slot of the point reached, moving the window if need be.
    friend int NEXXYI(int slot, int step, PointStore& store) {
        return PT2XYI(store.header.HPTFST + store.offset_of(slot) + step, store);
    }

    /// Brings in the page of a loop and returns the loop's slot, 1 to 93.
    friend int PT2SHP(int loop, PointStore& store) {
        KORVANE_ASSERT(loop >= 1);
        const int pages_before = (loop - 1) / kLoopsPerPage;
        const int record = store.header.HSHP0 + pages_before * store.header.HSTRID;
        if (record != store.header.HSHPR) store.page_in(record, pages_before);
        return loop - pages_before * kLoopsPerPage;
    }

    /// Puts the next point of the store into the slot that `PT2XYI` gave for it.
    friend void ADDPNT(Vertex vertex, int slot, PointStore& store);

private:
    friend class StoreStream;

    // The window lies in `window_` turned on by `turn_` points, a whole number of blocks: the point `offset` on from
    // the window's first is in slot (offset + turn_) mod 4096 + 1. A move leaves the blocks that stay where they lie
    // and turns the window instead.

    /// The slot of `window_`, 1 to 4096, that holds the point `offset`, 0 to 4095, on from the window's first.
    int slot_at(int offset) const { return ((offset + turn_) & (kWindowPoints - 1)) + 1; }
    /// How many points of the window come before the one in a slot, 0 to 4095.
    int offset_of(int slot) const { return (slot - 1 - turn_) & (kWindowPoints - 1); }
    /// The points from a slot on that follow each other both in `window_` and in the window.
    int run_from(int slot) const { return std::min(kWindowPoints - slot + 1, kWindowPoints - offset_of(slot)); }
    /// The window block, 1 to 4, that a slot of `window_` holds.
    int window_block(int slot) const { return offset_of(slot) / kBlockPoints + 1; }
    /// The points of a window block, 1 to 4, in `window_`.
    Vertex* block_points(int block) { return &window_[slot_at((block - 1) * kBlockPoints)]; }

    void page_in(int record, int pages_before);  ///< the loop page at a record, for `PT2SHP`
    int move_window(int point);
    void XYIRED(int first_block, int last_block);  ///< reads the window blocks that hold stored points
    void XYIWRT(int first_block, int last_block);  ///< writes the window blocks that changed
    void XYISFT(int blocks);                       ///< moves the window's blocks up, or down for a negative count
    void append_points(PointView points, Point shift);
    int add_last_loop(const Loop& moved);  ///< notes a loop whose points were just appended
    void copy_points(int first, int count, Vertex* target);

    int number_;
    std::uint64_t changes_ = 0;
    GrowingArray<Vertex> window_;
    int turn_ = 0;  ///< 0, 1024, 2048 or 3072
    LoopPage page_;
    GrowingArray<int> first_points_;  ///< of every loop and of the one to come, at full width
};

void INTSHP(PointStore& store, bool inner = false);

/// Steps on from a slot of the loop page in memory and returns the slot of the loop reached, paging if need be.
int NEXSHP(int slot, int step, PointStore& store);

/// Point store 1: the outline that is being added to another.
inline PointStore bolone{1};

/// Point store 2: the free area of the plate for the part being placed.
inline PointStore boltwo{2};

/// Point store 3: the work store of a union of two outlines.
inline PointStore bolthr{3};

/// Point store 4: the spacing outline of one placed part against the part being placed.
inline PointStore bolfor{4};

/// Appends a copy of one of the store's own sets, moved by `shift`, as a further set.
void COPBOL(PointStore& store, int set, Point shift);

/// Writes the store as a saved outline to the records `first_record`, `first_record + step` and so on, and returns
/// how many it took. Nothing is written when the outline is too large for the format or for the file.
/// With a `seal` the stream is followed by a checksum over it and the seal, which `read_store` then demands.
/// Unsealed, `reads_back_as_is` is told whether `read_store` would give the store back as it stands, loop for loop and
/// point for point. It would not where a coordinate is a negative zero or a signalling no-number (the copy into the
/// store makes them zero and quiet), where a code needs more than the 16 bits saved of it, or where the saved outline
/// would not read as sound.
std::optional<int> write_store(PointStore& store, int unit, int first_record, int step,
                               std::optional<std::uint64_t> seal = {}, bool* reads_back_as_is = nullptr);

/// Replaces the store by a saved outline. False, with the store empty, when the records hold none that is sound.
bool read_store(PointStore& store, int unit, int first_record, int step, std::optional<std::uint64_t> seal = {});

/// `read_store` of the free area that was saved for an angle slot.
bool REDBOL(int slot, PointStore& store);

/// Appends a point to the stored contours, `cshpes`. Unless it starts a contour, the point before it receives the
/// direction and the length of the segment between them.
void ADDXYI(Vertex vertex, bool starts_contour);

}  // namespace korvane
