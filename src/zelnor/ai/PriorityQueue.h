#pragma once

#include "engine/core/Error.h"

#include <functional>
#include <vector>

namespace Zelnor {

// What a PriorityQueue holds: it knows its place in the queue, which is -1 once it has been popped.
class IIndexedObject {
public:
    virtual ~IIndexedObject() = default;

    virtual int Index() const = 0;
    virtual void setIndex(int index) = 0;
};

// A binary heap of items that it does not own, lowest first, whose priorities may change while they wait.
template <class T>
class PriorityQueue {
public:
    // Negative when the first comes before the second, positive when after.
    using Comparer = std::function<int(const T&, const T&)>;

    PriorityQueue() : mComparer([](const T& x, const T& y) { return (y < x) - (x < y); }) {}
    explicit PriorityQueue(Comparer comparer, int capacity = 0) : mComparer(std::move(comparer)) {
        InnerList.reserve(capacity);
    }
    virtual ~PriorityQueue() = default;

    int Count() const { return static_cast<int>(InnerList.size()); }
    T* Peek() const { return InnerList.empty() ? nullptr : InnerList.front(); }
    void Clear() { InnerList.clear(); }

    // Answers the place it comes to rest in.
    int Push(T& item) {
        item.setIndex(Count());
        InnerList.push_back(&item);
        return siftUp(item.Index());
    }

    T& Pop() {
        if (InnerList.empty())
            Engine::fail("the priority queue is empty");
        T& result = *InnerList.front();
        SwitchElements(0, Count() - 1);
        InnerList.pop_back();
        result.setIndex(-1);
        siftDown(0);
        return result;
    }

    // After the priority of a waiting item has changed.
    void Update(T& item) { siftDown(siftUp(item.Index())); }

protected:
    virtual int OnCompare(int i, int j) const { return mComparer(*InnerList[i], *InnerList[j]); }

    void SwitchElements(int i, int j) {
        std::swap(InnerList[i], InnerList[j]);
        InnerList[i]->setIndex(i);
        InnerList[j]->setIndex(j);
    }

    std::vector<T*> InnerList;
    Comparer mComparer;

private:
    int siftUp(int p) {
        for (; p > 0 && OnCompare(p, (p - 1) / 2) < 0; p = (p - 1) / 2)
            SwitchElements(p, (p - 1) / 2);
        return p;
    }

    void siftDown(int p) {
        while (true) {
            int lowest = p;
            for (const int child : {2 * p + 1, 2 * p + 2})
                if (child < Count() && OnCompare(lowest, child) > 0)
                    lowest = child;
            if (lowest == p)
                return;
            SwitchElements(p, lowest);
            p = lowest;
        }
    }
};

} // namespace Zelnor
