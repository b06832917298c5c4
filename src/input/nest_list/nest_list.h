// The nest list: the nests that a run works through.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int kLongestNestName = 60;

/// The path of the run's nest list.
std::string nest_list_path();

/// The names of the nests that are selected and neither sent nor cut, in file order. A failure sets the error flag.
std::vector<std::string> LISINT(std::string_view path, int unit);

}  // namespace korvane
