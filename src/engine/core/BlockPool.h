#pragma once

#include <cstddef>
#include <new>

namespace Engine {

// Small blocks for what a scene is made of: objects, components, routines. They are cut from chunks of 2 MB that the
// kernel is asked to back with huge pages, one after another in the order they are asked for, so that the many small
// pieces of a crowd lie close together and a frame that walks them all misses the TLB far less than among the rest of
// the heap. A block given back is reused for the next of its size; larger sizes come from the heap. Any thread.
namespace BlockPool {

void* take(std::size_t size);
// With the size it was taken with.
void give(void* block, std::size_t size) noexcept;

// A cache line, which the blocks of these two start on.
inline constexpr std::size_t lineSize = 64;
void* takeOnLine(std::size_t size);
void giveOnLine(void* block, std::size_t size) noexcept;

// For allocate_shared.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { give(block, count * sizeof(T)); }
    friend bool operator==(const Allocator&, const Allocator&) = default;
};

} // namespace BlockPool

// The base of a class whose objects are made from the pool.
struct Pooled {
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::give(block, size); }
    // For a class laid out by cache lines, alignas(BlockPool::lineSize).
    static void* operator new(std::size_t size, std::align_val_t align) {
        return isOnLine(align) ? BlockPool::takeOnLine(size) : ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        if (isOnLine(align))
            BlockPool::giveOnLine(block, size);
        else
            ::operator delete(block, size, align);
    }

private:
    static bool isOnLine(std::align_val_t align) { return static_cast<std::size_t>(align) <= BlockPool::lineSize; }
};

} // namespace Engine
