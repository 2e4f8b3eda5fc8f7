#pragma once

#include "engine/base/List.h"

/// The running components of one class, in no order, for searches that would otherwise walk the whole tree. Each
/// keeps its index in the set in the field `place`, starting at -1; its `onEnable` adds it and its `onDisable` removes
/// it.
template <class T, int T::* place>
class RunningSet {
public:
    void add(T& member) {
        member.*place = members_.size();
        members_.add(&member);
    }

    void remove(T& member) {
        int& index = member.*place;
        if (index < 0) return;
        T* const last = members_.last();
        last->*place = index;
        members_[index] = last;
        members_.removeAt(members_.size() - 1);
        index = -1;
    }

    const List<T*>& members() const { return members_; }

private:
    List<T*> members_;
};
