// A fixture in which parts are placed one by one on the first plate of a job, and the picks are held to the oracle.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "nest/placement/placement.h"
#include "outline/free_area/free_area.h"
#include "support/job.h"
#include "support/oracle.h"

namespace korvane::test {

class Placing {
public:
    /// Adds the next part; they are numbered from 1.
    Fields& add_part(const oracle::Shape& shape, int quantity = 100);

    /// Loads the job and begins a candidate nest.
    void start(const std::function<void()>& set_options = {});

    /// Places one copy. On the plate, the request's container is filled in.
    bool place(PlacementRequest request);

    /// Places copies until one finds no room, and returns how many did.
    int fill(const PlacementRequest& request, int most = 1000);

    /// A request for the first hole of a pick's part, whose totals are reset.
    PlacementRequest open_hole(int pick, int part);

    /// The request with which a placement would ask for the free area; it always rebuilds.
    FreeAreaRequest area_request(const PlacementRequest& request) const;

    oracle::Pose pose(int pick) const;
    oracle::Shape placed(int pick) const;
    oracle::Extent extent() const;  ///< of all picks
    const oracle::Shape& shape(int part) const { return shapes_[part - 1]; }

    /// Whether any two picks keep the separation.
    ::testing::AssertionResult keeps_spacing() const;

    Job job;

private:
    std::vector<oracle::Shape> shapes_;
};

Figure figure_of(const oracle::Shape& shape);

}  // namespace korvane::test
