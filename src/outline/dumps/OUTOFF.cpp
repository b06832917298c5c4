#include <cstdio>
#include <string>

#include "foundation/log/log.h"
#include "outline/dumps/dumps.h"
#include "platform/fixed_text.h"
#include "platform/formats.h"
#include "platform/numbers.h"

namespace korvane {

namespace {

/// Tells on the standard output which pages a chain covers, with the window shared evenly among the directions.
void trace_pages(int direction, int directions, int points) {
    constexpr int kRecordsOfX = 8;
    const int first_record = 1 + (direction - 1) * (kRecordsOfX / directions);
    for (int page = 0; page < groups_of(points, kWindowPoints / directions); ++page) {
        std::puts(free_format("OFPRES", direction, first_record + page * bolone.header.HSTRID, points).c_str());
    }
}

}  // namespace

void OUTOFF(std::span<const PointView> chains) {
    static int dumps = 0;
    int direction = 0;
    for (const PointView chain : chains) {
        OPENFL(kDumpUnit, concat("OFF", format_i(++direction, 1)), dumps);
        if (dumping_geometry()) trace_pages(direction, static_cast<int>(chains.size()), chain.size());
        OUTSHP(kDumpUnit, chain);
        CLOSFL(kDumpUnit);
    }
}

}  // namespace korvane
