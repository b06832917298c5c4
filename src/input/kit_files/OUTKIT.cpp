/*
 * Builds a kit file by passing each member's shapes through the current part: read, placed, then
 * written to the derived file. Whatever the current part held before is lost.
 */
#include "foundation/files/files.h"
#include "foundation/geometry/transforms/transforms.h"
#include "foundation/log/log.h"
#include "input/current_part/current_part.h"
#include "input/geometry_file/geometry_file.h"
#include "input/kit_files/kit_files.h"
#include "input/mirroring/mirroring.h"

namespace korvane {

namespace {

bool copy_member(const KitMember& member) {
    const std::string path = find_geometry_file(member.name);
    if (!open_part_file(kPartFileUnit, path)) return false;
    const UnitGuard closer(kPartFileUnit);
    const Matrix placement = placement_matrix(member.angle, member.mirrored, member.offset);

    // The first read stands apart because `End` here means a file without shapes, while after the
    // loop it is the normal finish.
    ReadStatus status = REDPRT(kPartFileUnit);
    if (status == ReadStatus::End) {
        warn("WARNING: NO DATA FOUND IN PART FILE:", member.name);
        return false;
    }
    for (; status == ReadStatus::Ok; status = REDPRT(kPartFileUnit)) {
        MATPRT(placement, member.mirrored);
        // `WRTPAR` writes the boxes as stored, so they must follow the moved geometry.
        recompute_boxes();
        ROTTXT(placement, member.mirrored);
        if (!WRTPAR(kDerivedFileUnit)) return false;
    }
    if (status == ReadStatus::Error) warn_of_damage(path);
    return status == ReadStatus::End;
}

}  // namespace

bool OUTKIT(std::string_view kit_name, std::span<const KitMember> members) {
    if (!create_derived_file(kit_name)) return false;
    const bool complete = std::ranges::all_of(members, copy_member);
    // Closing comes first in the expression, so the unit is released even when a member failed.
    return close_derived_file(kit_name) && complete;
}

}  // namespace korvane
