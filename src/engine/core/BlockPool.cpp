#include "engine/core/BlockPool.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#define POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define POOL_POISON(block, size) ((void)(block), (void)(size))
#define POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace Engine {
namespace {

constexpr std::size_t grain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t lineSize = BlockPool::lineSize;
constexpr std::size_t largest = 1024;
#ifdef __SANITIZE_ADDRESS__
// Chunks come from the heap there, where a huge page brings nothing: smaller ones keep the heap nearer to what is used.
constexpr std::size_t chunkSize = std::size_t{256} << 10;
#else
constexpr std::size_t chunkSize = std::size_t{2} << 20;
#endif

struct FreeBlock {
    FreeBlock* next;
};

std::byte* mapChunk() {
#ifdef __SANITIZE_ADDRESS__
    // From the heap, so that the sanitizers see what the blocks point at; given back blocks stay poisoned.
    auto* chunk = static_cast<std::byte*>(::operator new(chunkSize));
#else
    // Mapped at twice the size and trimmed, so that it starts on a huge page's boundary.
    void* mapped = mmap(nullptr, 2 * chunkSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + chunkSize - 1) & ~(chunkSize - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + chunkSize - aligned; tail > 0)
        munmap(reinterpret_cast<void*>(aligned + chunkSize), tail);
    auto* chunk = reinterpret_cast<std::byte*>(aligned);
    // Where the kernel does not take the advice the chunk is simply of small pages.
    madvise(chunk, chunkSize, MADV_HUGEPAGE);
#endif
    POOL_POISON(chunk, chunkSize);
    return chunk;
}

class Pools {
public:
    // Blocks that start on a cache line have lists of their own, so that an ordinary block given back never serves
    // one of them.
    void* take(std::size_t size, bool onLine) {
        const std::size_t rounded = roundUp(size, onLine);
        const std::lock_guard lock(m_mutex);
        FreeBlock*& free = freeList(rounded, onLine);
        if (FreeBlock* block = free) {
            POOL_UNPOISON(block, rounded);
            free = block->next;
            return block;
        }
        // What is skipped to reach a line's start is lost: such blocks are few, and made in runs.
        std::byte* start = onLine ? alignUp(m_next) : m_next;
        if (!m_next || m_end - start < static_cast<std::ptrdiff_t>(rounded)) {
            m_chunks.push_back(mapChunk());
            m_next = start = m_chunks.back();
            m_end = m_next + chunkSize;
        }
        POOL_UNPOISON(start, rounded);
        m_next = start + rounded;
        return start;
    }

    void give(void* block, std::size_t size, bool onLine) {
        const std::size_t rounded = roundUp(size, onLine);
        const std::lock_guard lock(m_mutex);
        FreeBlock*& free = freeList(rounded, onLine);
        free = new (block) FreeBlock{free};
        POOL_POISON(block, rounded);
    }

private:
    static std::size_t roundUp(std::size_t size, bool onLine) {
        const std::size_t step = onLine ? lineSize : grain;
        return (size + step - 1) / step * step;
    }
    FreeBlock*& freeList(std::size_t rounded, bool onLine) {
        return onLine ? m_freeOnLine[rounded / lineSize - 1] : m_free[rounded / grain - 1];
    }
    static std::byte* alignUp(std::byte* at) {
        const auto address = reinterpret_cast<std::uintptr_t>(at);
        return at + ((lineSize - address % lineSize) % lineSize);
    }

    std::mutex m_mutex;
    std::array<FreeBlock*, largest / grain> m_free{};
    std::array<FreeBlock*, largest / lineSize> m_freeOnLine{};
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    // Never given back: what is reused stays resident anyway.
    std::vector<std::byte*> m_chunks;
};

// Never destroyed, since static objects may give blocks back after it would have been.
Pools& pools() {
    static auto* const pools = new Pools;
    return *pools;
}

// Sizes beyond the pool's come from the heap.
void* takeBlock(std::size_t size, bool onLine) {
    if (size == 0 || size > largest)
        return onLine ? ::operator new (size, std::align_val_t{lineSize}) : ::operator new(size);
    return pools().take(size, onLine);
}

void giveBlock(void* block, std::size_t size, bool onLine) noexcept {
    if (size > 0 && size <= largest)
        pools().give(block, size, onLine);
    else if (onLine)
        ::operator delete (block, size, std::align_val_t{lineSize});
    else
        ::operator delete(block, size);
}

} // namespace

void* BlockPool::take(std::size_t size) {
    return takeBlock(size, false);
}

void BlockPool::give(void* block, std::size_t size) noexcept {
    giveBlock(block, size, false);
}

void* BlockPool::takeOnLine(std::size_t size) {
    return takeBlock(size, true);
}

void BlockPool::giveOnLine(void* block, std::size_t size) noexcept {
    giveBlock(block, size, true);
}

} // namespace Engine
