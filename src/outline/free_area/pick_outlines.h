// What the two ways of bringing the free area up to date share.
#pragma once

#include "outline/free_area/free_area.h"
#include "outline/orientations.h"
#include "outline/spacing/spacing.h"
#include "platform/plane.h"

namespace korvane {

/// How a pick lies.
struct PickPose {
    int part = 0;
    float angle = 0;
    bool mirrored = false;
    Point position;

    /// Whether the two differ at most in position, so that a spacing outline of one serves the other.
    bool same_figure(const PickPose& other) const;
};

/// The pick in a slot of the page in memory.
PickPose pose_of(int slot);

/// Whether that pick lies in the request's container.
bool shares_container(int slot, const FreeAreaRequest& request);

/// The request's part against no object.
OutlineRequest part_alone(const FreeAreaRequest& request);

/// Replaces the store by the spacing outline of a pick against the request's part.
void build_outline(const PickPose& pick, const FreeAreaRequest& request, PointStore& result);

/// Replaces a store by every loop set of another, moved.
void copy_outline(PointStore& target, PointStore& source, Point shift = {});

/// Whether the free area is that of a container in which the part has no position left.
bool is_used_up(const PointStore& free_area);

}  // namespace korvane
