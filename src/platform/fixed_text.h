// Blank-padded text fields of fixed length, and the few operations on texts that everything else builds on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/check.h"

namespace korvane {

/// Blanks, tabs and NULs are filler: they do not count at the end of a text.
constexpr bool is_filler(char c) { return c == ' ' || c == '\t' || c == '\0'; }

/// The text without its trailing filler.
constexpr std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_filler(text.back())) text.remove_suffix(1);
    return text;
}

/// The text without filler at either end.
constexpr std::string_view stripped(std::string_view text) {
    while (!text.empty() && is_filler(text.front())) text.remove_prefix(1);
    return trimmed(text);
}

/// The text cut or blank-padded to exactly `width` characters.
inline std::string padded(std::string_view text, int width) {
    std::string field(text);
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

/// The texts, one after the other.
template <class... Texts>
std::string concat(const Texts&... texts) {
    std::string whole;
    (whole.append(std::string_view(texts)), ...);
    return whole;
}

/// A field of N characters, blank at first. Assignment cuts or pads; comparison ignores trailing filler.
/// It never turns into a text by itself: ask for `trimmed()` or for the whole `field()`.
template <int N>
class FixedText {
public:
    constexpr FixedText() { *this = std::string_view(); }
    constexpr FixedText(const char* text) { *this = std::string_view(text); }
    constexpr explicit FixedText(std::string_view text) { *this = text; }

    constexpr FixedText& operator=(const char* text) { return *this = std::string_view(text); }
    constexpr FixedText& operator=(std::string_view text) {
        const std::size_t kept = text.size() < N ? text.size() : N;
        std::char_traits<char>::move(characters_, text.data(), kept);
        std::char_traits<char>::assign(characters_ + kept, N - kept, ' ');
        return *this;
    }

    /// The character at a text position, counted from 1.
    constexpr char& operator[](int position) {
        KORVANE_ASSERT(position >= 1 && position <= N);
        return characters_[position - 1];
    }
    constexpr char operator[](int position) const {
        KORVANE_ASSERT(position >= 1 && position <= N);
        return characters_[position - 1];
    }

    constexpr std::string_view field() const { return {characters_, N}; }
    constexpr std::string_view trimmed() const { return korvane::trimmed(field()); }
    constexpr bool blank() const { return trimmed().empty(); }
    constexpr char* data() { return characters_; }

    static constexpr int size() { return N; }
    static constexpr bool fits(std::string_view text) { return korvane::trimmed(text).size() <= N; }

    constexpr bool operator==(std::string_view text) const { return trimmed() == korvane::trimmed(text); }
    template <int M>
    constexpr bool operator==(const FixedText<M>& other) const {
        return trimmed() == other.trimmed();
    }

private:
    char characters_[N]{};
};

}  // namespace korvane
