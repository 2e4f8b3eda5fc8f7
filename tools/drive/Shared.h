#pragma once

#include <sys/mman.h>

#include <memory>

#include "engine/base/Error.h"

/// Memory that the processes of `runJobs` write, and the one that started them reads.
template <class T>
class Shared {
public:
    explicit Shared(int count) : count_(count) {
        void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) fail("no memory for {} results", count);
        items_ = static_cast<T*>(memory);
        std::uninitialized_value_construct_n(items_, count);
    }
    Shared(const Shared&) = delete;
    ~Shared() { munmap(items_, count_ * sizeof(T)); }

    T& operator[](int index) const { return items_[index]; }

private:
    T* items_ = nullptr;
    int count_;
};
