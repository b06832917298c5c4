// Arrays that count from 1, so that indexes read as the file formats state them. Bounds-checked in the checked build.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/check.h"

namespace korvane {

/// N elements numbered from `Lower`, zero at first. An aggregate with the layout of `T[N]`, fit for a page struct.
template <class T, int N, int Lower = 1>
struct Array {
    using value_type = T;
    using const_iterator = const T*;

    T items[N]{};

    constexpr T& operator[](int index) {
        KORVANE_ASSERT(holds(index));
        return items[index - Lower];
    }
    constexpr const T& operator[](int index) const {
        KORVANE_ASSERT(holds(index));
        return items[index - Lower];
    }

    static constexpr int size() { return N; }
    static constexpr bool holds(int index) { return index >= Lower && index < Lower + N; }
    constexpr void fill(const T& value) {
        for (T& item : items) item = value;
    }

    constexpr T* data() { return items; }
    constexpr const T* data() const { return items; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }
    bool operator==(const Array&) const = default;
};

/// The growing twin of `Array`: empty at first, and as long as it is made.
template <class T, int Lower = 1>
class GrowingArray {
public:
    using value_type = T;
    using const_iterator = const T*;

    GrowingArray() = default;
    GrowingArray(std::initializer_list<T> items) : items_(items) {}
    explicit GrowingArray(int count, const T& value = T()) : items_(static_cast<std::size_t>(count), value) {}

    T& operator[](int index) {
        KORVANE_ASSERT(holds(index));
        return data()[index - Lower];
    }
    const T& operator[](int index) const {
        KORVANE_ASSERT(holds(index));
        return data()[index - Lower];
    }

    /// The element `index`, after growing the array to hold it.
    T& grown_to(int index) {
        if (index > last_index()) resize(index - Lower + 1);
        return (*this)[index];
    }

    /// Appends the value and returns its index.
    int push_back(T value) {
        items_.push_back(std::move(value));
        return last_index();
    }
    void pop_back() { items_.pop_back(); }
    void insert(int index, T value) { items_.insert(items_.begin() + (index - Lower), std::move(value)); }
    void erase(int index) { items_.erase(items_.begin() + (index - Lower)); }
    void append(const T* first, const T* last) { items_.insert(items_.end(), first, last); }
    void resize(int count) { items_.resize(static_cast<std::size_t>(count)); }
    void assign(int count, const T& value) { items_.assign(static_cast<std::size_t>(count), value); }
    void reserve(int count) { items_.reserve(static_cast<std::size_t>(count)); }
    void clear() { items_.clear(); }
    void swap(GrowingArray& other) noexcept { items_.swap(other.items_); }

    int size() const { return static_cast<int>(items_.size()); }
    int capacity() const { return static_cast<int>(items_.capacity()); }
    bool empty() const { return items_.empty(); }
    int last_index() const { return size() + Lower - 1; }
    bool holds(int index) const { return index >= Lower && index <= last_index(); }

    T& front() { return items_.front(); }
    T& back() { return items_.back(); }
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    bool operator==(const GrowingArray&) const = default;

private:
    std::vector<T> items_;
};

/// A run of elements that someone else owns, numbered from 1. `View<const T>` only reads.
template <class T>
class View {
public:
    using value_type = std::remove_const_t<T>;
    using const_iterator = const T*;

    constexpr View() = default;
    constexpr View(T* first, int count) : first_(first), count_(count) {}

    /// All of an `Array`, a `GrowingArray`, a `std::vector` or another view.
    template <class Whole>
    requires std::is_convertible_v<decltype(std::declval<Whole&>().data()), T*>
    constexpr View(Whole&& whole) : View(whole.data(), static_cast<int>(whole.size())) {}

    constexpr T& operator[](int index) const {
        KORVANE_ASSERT(index >= 1 && index <= count_);
        return first_[index - 1];
    }

    /// The elements `first` to `last`, numbered from 1 again.
    constexpr View slice(int first, int last) const {
        KORVANE_ASSERT(first >= 1 && last >= first - 1 && last <= count_);
        return {first_ + (first - 1), last - first + 1};
    }

    constexpr int size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr T& front() const { return (*this)[1]; }
    constexpr T& back() const { return (*this)[count_]; }
    constexpr T* data() const { return first_; }
    constexpr T* begin() const { return first_; }
    constexpr T* end() const { return first_ + count_; }

private:
    T* first_ = nullptr;
    int count_ = 0;
};

}  // namespace korvane
