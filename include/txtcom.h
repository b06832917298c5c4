#pragma once

#include <cstddef>
#include <string_view>

#include "platform/arrays.h"

namespace korvane {

inline constexpr int kMostTexts = 29999;
inline constexpr int kTextPoolCharacters = 131056;
inline constexpr int kMostTextCharacters = 32766;  ///< a file holds the position after the last in 16 bits
inline constexpr int kMostFonts = 15;
inline constexpr int kMostFontCharacters = 256;

/// The texts of the current part, and the names of their fonts.
struct PartTexts {
    template <class T>
    using PerText = Array<T, kMostTexts + 1>;

    PerText<float> TXHGT;   ///< height
    PerText<float> TXVAL2;  ///< advance of one character
    PerText<float> TXANG2;  ///< second angle, in degrees
    PerText<float> TXANG;   ///< angle of the baseline, in degrees
    PerText<int> TXFLAG;    ///< a word that is only carried
    PerText<int> TSTART;    ///< first character in `TPOOL`; the entry after the last text is the next free one
    PerText<int> TXFONT;    ///< entry of the font table
    Array<int, kMostFonts + 1> FSTART;       ///< first character of a font's name in `FPOOL`, closed likewise
    Array<char, kTextPoolCharacters> TPOOL;  ///< the characters of the texts
    Array<char, kMostFontCharacters> FPOOL;  ///< the characters of the font names
    int NTEXT = 0;                           ///< texts
    int NFONT = 0;                           ///< fonts

    int length(int number) const { return TSTART[number + 1] - TSTART[number]; }
    std::string_view text(int number) const {
        return {TPOOL.data() + (TSTART[number] - 1), static_cast<std::size_t>(length(number))};
    }
    std::string_view font(int number) const {
        return {FPOOL.data() + (FSTART[number] - 1), static_cast<std::size_t>(FSTART[number + 1] - FSTART[number])};
    }
};
inline PartTexts txtcom;

}  // namespace korvane
