/*
 * Gives the local date and time from the system clock, or a fixed moment while one is set. The
 * text form goes through the same source, so fixing the clock fixes it too.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/formats.h"

namespace korvane {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::optional<DateTime> fixed_moment;

/// Not `std::localtime`, whose buffer the host's other threads share.
std::tm local_time(std::time_t time) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    return local;
}

}  // namespace

DateTime now() {
    if (fixed_moment) return *fixed_moment;
    using namespace std::chrono;
    const auto moment = system_clock::now();
    // Rounding down, not towards zero, keeps the remainder between 0 and 999 milliseconds.
    const auto whole = floor<seconds>(moment);
    const std::tm local = local_time(system_clock::to_time_t(whole));
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(duration_cast<milliseconds>(moment - whole).count())};
}

void fix_clock(std::optional<DateTime> moment) { fixed_moment = moment; }

std::string time_of_day(const char* separator) {
    const DateTime time = now();
    Line line;
    line.i(time.hour, 2, 2).a(separator).i(time.minute, 2, 2).a(separator).i(time.second, 2, 2);
    return line.a(".").i(time.millisecond, 3, 3).str();
}

// A later time with the smaller number is taken to be on the next day: 86390 to 20 gives -86370 +
// 86400 = 30. Spans of a day or more cannot be told apart.
int seconds_between(int earlier, int later) { return later - earlier + (later < earlier ? kSecondsPerDay : 0); }

}  // namespace korvane
