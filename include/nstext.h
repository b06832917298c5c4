#pragma once

#include <cstddef>
#include <string_view>

#include "platform/arrays.h"
#include "platform/numbers.h"

namespace korvane {

inline constexpr int kNestTextHeadWords = 12;
inline constexpr int kMostNestTextBytes = 4096;

/// The nest information of one record of a nest file, laid out as the file holds it.
struct NestTextWords {
    Array<double, 4> NSTOT;   ///< angle in degrees, x and y of the placement, and 0
    int32_t NSCNT = 0;        ///< 1 when the part is mirrored
    Array<int16_t, 4> NSOFF;  ///< lengths of the assembly, subassembly, part and job texts; the comment follows them
    int32_t NSLEN = 0;        ///< bytes of `NSBUF` in use
    Array<char, kMostNestTextBytes> NSBUF;  ///< the texts, run together; for a sheet the nest's parameter line
};
static_assert(offsetof(NestTextWords, NSCNT) == 32 && offsetof(NestTextWords, NSOFF) == 36 &&
              offsetof(NestTextWords, NSLEN) == 44 && offsetof(NestTextWords, NSBUF) == 4 * kNestTextHeadWords);

/// The nest information of the record being read or written, and how much of it travels with the record.
struct NestText : NestTextWords {
    int NSWRDS = 0;  ///< 4-byte words that travel with the record, 0 for none

    std::string_view text() const { return {NSBUF.data(), static_cast<std::size_t>(NSLEN)}; }

    /// Stores the texts, as far as they fit, and with them `NSLEN` and `NSWRDS`.
    void set_text(std::string_view texts) {
        NSBUF.fill(' ');
        NSLEN = static_cast<int32_t>(texts.copy(NSBUF.data(), kMostNestTextBytes));
        NSWRDS = kNestTextHeadWords + groups_of(NSLEN, 4);
    }
};
inline NestText nstext;

}  // namespace korvane
