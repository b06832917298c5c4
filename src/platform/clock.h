// The date and the local time of day.
#pragma once

#include <optional>
#include <string>

namespace korvane {

struct DateTime {
    int year = 0;  ///< four digits
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

DateTime now();

/// Stops the clock at a moment, or lets it run again. For tests that compare files byte for byte.
void fix_clock(std::optional<DateTime> moment);

/// The time of day as hhmmss.sss, with `separator` between hours, minutes and seconds.
std::string time_of_day(const char* separator = "");

/// Seconds from one time of day to a later one, which may lie beyond midnight.
int seconds_between(int earlier, int later);

}  // namespace korvane
