/*
 * Wraps a `std::vector` so that access by index passes through `checked`, which throws when the
 * index is outside. Iterators hold the list and an index instead of a pointer, so they survive a
 * reallocation, and they compare against the list's size at that moment. Sorting, reversing and
 * erasing work on the vector of slots directly.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/base/Error.h"

/// A growable array with `int` indices that throws `Error` instead of reading out of range.
///
/// A range-for walks by index, so the list may change inside the loop. Take the element by value there.
template <class T>
class List {
    // Wrapping each element keeps std::vector<bool> out, and lets T be incomplete until the list is used.
    struct Slot {
        T value;
    };

    template <class Owner, class Value>
    struct Cursor {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Owner* list = nullptr;
        int index = 0;

        // Goes through the list's checked access, so a cursor left behind by a shrinking list
        // throws.
        Value& operator*() const { return (*list)[index]; }
        Value* operator->() const { return &(*list)[index]; }
        Cursor& operator++() {
            ++index;
            return *this;
        }
        Cursor operator++(int) { return {list, index++}; }
        // All positions at or past the current size count as the same end. With 3 elements a
        // cursor at 3 equals `end()`; if the loop's body has just added a fourth, 3 is inside
        // again and the walk goes on to it.
        bool operator==(const Cursor& other) const {
            return index == other.index || (index >= list->size() && other.index >= list->size());
        }
    };
    // The largest `int`, so that `end()` stays at or past the size however much the list grows
    // during a loop.
    static constexpr int pastTheEnd = 0x7fffffff;

public:
    using value_type = T;
    using iterator = Cursor<List, T>;
    using const_iterator = Cursor<const List, const T>;

    List() = default;
    List(std::initializer_list<T> items) {
        for (const T& item : items) add(item);
    }
    static List filled(int count, const T& value = T{}) {
        List list;
        list.resize(count, value);
        return list;
    }

    int size() const { return static_cast<int>(slots_.size()); }
    bool empty() const { return slots_.empty(); }
    // A negative index becomes a huge unsigned number, so one comparison refuses both ends.
    bool hasIndex(int index) const { return static_cast<std::size_t>(index) < slots_.size(); }

    T& operator[](int index) { return slots_[checked(index)].value; }
    const T& operator[](int index) const { return slots_[checked(index)].value; }
    T& first() { return (*this)[0]; }
    const T& first() const { return (*this)[0]; }
    // On an empty list this asks for index -1, which throws.
    T& last() { return (*this)[size() - 1]; }
    const T& last() const { return (*this)[size() - 1]; }

    // Taking the item by value makes `list.add(list[0])` work: the copy exists before the storage
    // may move.
    void add(T item) { slots_.push_back({std::move(item)}); }
    // The list comes by value, so its elements can be moved out, and a list can be added to
    // itself.
    void addAll(List items) {
        for (T& item : items) add(std::move(item));
    }
    void insert(int index, T item) {
        // An index equal to the size means appending, which `checked` would refuse.
        if (index != size()) checked(index);
        slots_.insert(slots_.begin() + index, {std::move(item)});
    }
    void removeAt(int index) { slots_.erase(slots_.begin() + checked(index)); }
    /// Removes the first equal element.
    bool remove(const T& item) {
        // The search is over before anything is erased, so `item` may refer to an element of this
        // very list.
        const int index = indexOf(item);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }
    template <class Test>
    int removeIf(Test test) {
        // Returns how many elements were removed; the others keep their order.
        return static_cast<int>(std::erase_if(slots_, [&](Slot& slot) { return test(slot.value); }));
    }
    void clear() { slots_.clear(); }
    void reserve(int count) { slots_.reserve(count); }
    void resize(int count, const T& value = T{}) {
        // A negative count would turn into a huge unsigned size in the vector.
        if (count < 0) failIndex(count, size());
        // `value` fills only the added places; elements already there stay as they are.
        slots_.resize(count, {value});
    }

    /// -1 when there is none.
    int indexOf(const T& item) const {
        return indexIf([&](const T& candidate) { return candidate == item; });
    }
    template <class Test>
    int indexIf(Test test) const {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (test(slots_[i].value)) return static_cast<int>(i);
        return -1;
    }
    bool contains(const T& item) const { return indexOf(item) >= 0; }

    /// Stable.
    template <class Less = std::less<>>
    void sort(Less less = {}) {
        std::stable_sort(slots_.begin(), slots_.end(),
                         [&](const Slot& a, const Slot& b) { return less(a.value, b.value); });
    }
    void reverse() { std::reverse(slots_.begin(), slots_.end()); }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, pastTheEnd}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, pastTheEnd}; }

    bool operator==(const List& other) const {
        // Sizes come first, as `std::equal` walks the length of this list and would run into a
        // throwing access on a shorter one.
        return size() == other.size() && std::equal(begin(), end(), other.begin());
    }

private:
    int checked(int index) const {
        if (!hasIndex(index)) failIndex(index, size());
        return index;
    }

    std::vector<Slot> slots_;
};
