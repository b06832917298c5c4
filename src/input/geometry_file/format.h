// What the reader and the writer of geometry files share.
#pragma once

#include <bit>
#include <cstddef>

namespace korvane {

static_assert(std::endian::native == std::endian::little, "values are copied to and from files as they lie in memory");

inline constexpr int kFirstFormatWithTexts = 10;
inline constexpr int kPlainFormat = 14;
inline constexpr int kFormatWithExtension = 15;
inline constexpr int kFormatWithNestText = 16;

inline constexpr int kWordBytes = 4;
inline constexpr int kShortBytes = 2;

/// An array whose entries are rows of several values.
struct ArrayLayout {
    int counted;  ///< what a row adds to the count in the header
    int stored;   ///< values in a row
    int value_bytes;
};

inline constexpr ArrayLayout kPointRows{3, 3, kWordBytes};
inline constexpr ArrayLayout kElementRows{5, 5, kShortBytes};
inline constexpr ArrayLayout kContourWordRows{6, 6, kShortBytes};
inline constexpr ArrayLayout kContourMeasureRows{6, 8, kWordBytes};  ///< the one count that is not of its values
inline constexpr ArrayLayout kNameRow{1, 1, 16};
inline constexpr ArrayLayout kTextRealRows{4, 4, kWordBytes};
inline constexpr ArrayLayout kTextWordRows{3, 3, kShortBytes};
inline constexpr ArrayLayout kShortRows{1, 1, kShortBytes};
inline constexpr ArrayLayout kWordRows{1, 1, kWordBytes};

}  // namespace korvane
