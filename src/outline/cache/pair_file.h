// The shape-save file from inside: its two-level index, and the packed outlines that the index points at.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "foundation/geometry/stores/stores.h"
#include "foundation/geometry/transforms/transforms.h"
#include "platform/fixed_text.h"
#include "platform/paged_table.h"

namespace korvane {

inline constexpr int kFirstNamePage = 2;
inline constexpr int kChainedBytes = kRecordBytes - 4;  ///< of a packing record; the rest links to the next

/// Records are never reused: a file of this size takes no further outline, and the next nest starts it afresh.
inline constexpr int kMostSaveRecords = 1 << 18;

/// Brings in the main page that holds the name, inserting it when it is missing, and returns its slot.
int MNPRTB(const FixedText<20>& name);

/// The same for a key in the sub-index of the name in slot `name_slot`. None when that sub-index is full.
std::optional<int> SBPRTB(const FixedText<20>& partner, int hole, float relative_angle, int name_slot);

/// Drops the sub-index held in memory, with what it holds unwritten, as a start of the file afresh does.
void drop_sub_index();

/// Whether the index on file is in order, and all that it and the packing words point at lies within the file. The
/// sub-index held in memory is written out and dropped first.
bool index_is_sound();

/// Writes the changed pages of the index, or the changed packing record.
void write_index_pages();
void write_packing_record();

/// Packs a loop set as the outline of the sub-index entry in slot `entry`. A set too large for that is left out.
void STABOL(PointStore& store, int set, int entry, std::uint64_t fingerprint);

/// Whether the entry has an undamaged outline that was packed with this fingerprint.
bool holds_outline(int entry, std::uint64_t fingerprint);

/// The outline that `holds_outline` last found whole, as packed; and putting such bytes back in its place.
std::span<const std::byte> held_outline();
void hold_outline(std::span<const std::byte> bytes);

/// Adds the outline in hand to the store as a further set, as `LDABOL` does.
void add_held_outline(PointStore& store, const Matrix& transform, bool reflects);

/// Adds the entry's outline to the store as a further set. When the transform `reflects`, the loops are reversed,
/// so that they keep their sense. False, with the store unchanged, unless `holds_outline`.
bool LDABOL(PointStore& store, int entry, std::uint64_t fingerprint, const Matrix& transform, bool reflects);

}  // namespace korvane
