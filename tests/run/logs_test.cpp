/*
 * Checks the text of the run's two logs with the clock fixed at 09:05:07.012, so that a time stamp
 * can be compared exactly. The first test writes to open logs through the fixture's helpers. The
 * second goes through INIT_KV, a status, a host line and KILL_KV in that order, and reads the
 * files once their units are closed.
 */
#include "run/logs/logs.h"

#include <gmock/gmock.h>

#include "BRIDGE.h"
#include "commio.h"
#include "foundation/host/host.h"
#include "platform/clock.h"
#include "platform/units.h"
#include "support/scratch.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

class Logs : public CoreTest {
protected:
    Logs() { fix_clock(DateTime{.hour = 9, .minute = 5, .second = 7, .millisecond = 12}); }

    std::vector<std::string> output_log() const {
        // Lines still held in the unit's buffer would be absent from the file read next.
        flush_unit(commio.OUTUNT);
        return lines_of(read_file(folder / "KORVANE.out"));
    }

    // `before` must not exceed the present line count, or the range would start past the end.
    std::vector<std::string> error_lines_after(std::size_t before) const {
        const std::vector<std::string> lines = lines_of(error_log());
        return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
    }
};

TEST_F(Logs, TimesAndVersionLines) {
    const std::size_t before = lines_of(error_log()).size();
    WRITEF();
    COPYWT("VERSION 1");
    EXPECT_THAT(error_lines_after(before), ElementsAre("   Time:090507.012", " VERSION 1", testing::_));
    EXPECT_THAT(output_log(), ElementsAre("   Time:090507.012"));
}

TEST_F(Logs, TheEndLinesTellOfAFlaggedRun) {
    const std::string end_line = " End   Time:090507.012";
    for (const int status : {kRunClean, kRunFlagged}) {
        INIT_KV();
        BRIDGE.STATUS = status;
        set_host_line("KORVANE done OK!");
        KILL_KV();
        EXPECT_FALSE(is_open(commio.MSGUNT) || is_open(commio.OUTUNT));

        const std::vector<std::string> errors = lines_of(read_file(folder / "KORVANE.err"));
        if (status == kRunFlagged) {
            EXPECT_THAT(errors, ElementsAre("  ", " KORVANE:NOTICE:  ERROR FLAG   WAS SET!!!.", "  ", end_line));
        } else {
            EXPECT_THAT(errors, ElementsAre(end_line));
        }

        const std::vector<std::string> output = lines_of(read_file(folder / "KORVANE.out"));
        ASSERT_EQ(output.size(), 5u);
        // The message has 16 characters; 63 blanks and the NUL fill it up to 80.
        EXPECT_EQ(output[3], "   stnmsg=KORVANE done OK!" + std::string(63, ' ') + '\0' + "<<");
        EXPECT_EQ(output[4], end_line);
    }
}

}  // namespace
}  // namespace korvane::test
