// A 64-bit digest that tells geometry apart and shows up damaged bytes. It is the same in every run and build.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/plane.h"

namespace korvane {

class Fingerprint {
public:
    Fingerprint& add(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15;
        state_ ^= state_ >> 29;
        return *this;
    }
    Fingerprint& add(int value) { return add(std::uint64_t{static_cast<std::uint32_t>(value)}); }
    Fingerprint& add(float value) { return add(std::bit_cast<int>(value + 0.0f)); }  // the two zeros are one

    Fingerprint& add(PointView points) {
        for (const Vertex& vertex : points) add(vertex.x).add(vertex.y).add(vertex.code);
        return add(points.size());
    }

    Fingerprint& add_bytes(std::span<const std::byte> bytes) {
        std::uint64_t word = 0;
        for (; bytes.size() >= sizeof word; bytes = bytes.subspan(sizeof word)) {
            std::memcpy(&word, bytes.data(), sizeof word);
            add(word);
        }
        for (const std::byte byte : bytes) add(std::to_integer<int>(byte));
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 0x243F6A8885A308D3;
};

}  // namespace korvane
