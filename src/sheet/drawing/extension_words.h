// The header extension of a record in a nest file, packed word by word.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"
#include "tmpstr.h"

namespace korvane {

/// Starts the current part's extension anew, and appends to it. What comes first in a word lies in its low bits.
class ExtensionWords {
public:
    ExtensionWords() { tmpstr.NEXTW = 0; }

    ExtensionWords& integer(int32_t value) {
        tmpstr.NEXT[++tmpstr.NEXTW] = value;
        return *this;
    }

    ExtensionWords& reals(std::initializer_list<float> values) {
        for (const float value : values) integer(std::bit_cast<int32_t>(value));
        return *this;
    }

    /// The low 16 bits of two values.
    ExtensionWords& halves(int low, int high) { return integer((low & 0xFFFF) | high << 16); }

    /// A text cut or padded to `width` characters, a multiple of four.
    ExtensionWords& text(std::string_view characters, int width) {
        const std::string field = padded(characters, width);
        for (std::size_t at = 0; at < field.size(); at += 4) {
            const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(field[at + offset]); };
            halves(byte(0) | byte(1) << 8, byte(2) | byte(3) << 8);
        }
        return *this;
    }
};

}  // namespace korvane
