// The program's arrays: indexed from 1, every index tested against the bounds before
// use. An index below 1 is fatal runtime error 4, one beyond the last element error 1.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/fatal.h"

template <typename T>
class CheckedArray {
public:
    CheckedArray() = default;
    CheckedArray(std::initializer_list<T> items) : items_(items) {}
    explicit CheckedArray(std::vector<T> items) : items_(std::move(items)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }

    void Append(T item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }
    // Gives the array `count` default elements, replacing what it held.
    void Reset(int count) { items_.assign(static_cast<size_t>(count < 0 ? 0 : count), T{}); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const CheckedArray&) const = default;

private:
    size_t Checked(int index) const {
        if (index < 1) rt::FatalIndexError(rt::kIndexBelowOne, index, Count());
        if (index > Count()) rt::FatalIndexError(rt::kIndexBeyondEnd, index, Count());
        return static_cast<size_t>(index - 1);
    }

    std::vector<T> items_;
};
