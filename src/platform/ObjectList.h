#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Exception.h"

namespace pelmo {

/// A list that owns its items. An item keeps its address for as long as it is in the list.
template <typename T>
class ObjectList {
    using Items = std::vector<std::unique_ptr<T>>;

    template <typename Item>
    struct Iterator {
        typename Items::const_iterator position;

        Item& operator*() const { return **position; }
        void operator++() { ++position; }
        bool operator==(const Iterator&) const = default;
    };

public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    void Clear() { items_.clear(); }
    /// Makes room for `count` items in all, so that a list of known size grows without moving.
    void Reserve(int count) { items_.reserve(static_cast<std::size_t>(std::max(count, 0))); }

    /// Appends the item and returns its index.
    int Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    /// Appends a new item, built from the arguments.
    template <typename... Arguments>
    T& Emplace(Arguments&&... arguments) {
        return *items_.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    T& GetObject(int index) { return (*this)[index]; }
    const T& GetObject(int index) const { return (*this)[index]; }
    void SetObject(int index, std::unique_ptr<T> item) { items_[Checked(index)] = std::move(item); }
    void Delete(int index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

    T& operator[](int index) { return *items_[Checked(index)]; }
    const T& operator[](int index) const { return *items_[Checked(index)]; }

    /// The item's index, or -1 when it is not in the list.
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].get() == &item) return static_cast<int>(i);
        }
        return -1;
    }

    Iterator<T> begin() { return {items_.begin()}; }
    Iterator<T> end() { return {items_.end()}; }
    Iterator<const T> begin() const { return {items_.begin()}; }
    Iterator<const T> end() const { return {items_.end()}; }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count())
            throw Exception(u"Índice " + IntToStr(index) + u" fora da lista, que tem " + IntToStr(Count()) + u" itens");
        return static_cast<std::size_t>(index);
    }

    Items items_;
};

}  // namespace pelmo
