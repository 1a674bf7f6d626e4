#pragma once

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "zelnor/common/Logx.h"

// Chance tests and weighted picks, all drawn from the run's generator.
namespace Zelnor::ProbabilityHelper {

// Picks ids by weight. Every pick shuffles the entries.
class Selector {
public:
    struct Data {
        int id;
        float probability;
    };

    void add(int id, float probability) { m_datas.push_back({id, probability}); }
    void add(Selector other) { m_datas.insert(m_datas.end(), other.m_datas.begin(), other.m_datas.end()); }
    // Only the first entry with that id.
    void remove(int id);
    void clear() { m_datas.clear(); }

    bool isEmpty() const { return m_datas.empty(); }
    const std::vector<Data>& getDataEnumerator() const { return m_datas; }
    float getTotalProbability() const;
    // 0 when it is empty.
    int selectId();

private:
    std::vector<Data> m_datas;
};

// True with a chance of p in max.
bool isIn(float p, float max = 1);
Vec3 getRand(Vec3 a, Vec3 b);

template <class T>
T getRand(const std::vector<T>& list) {
    if (!list.empty())
        return list[service<Random>().range(0, static_cast<int>(list.size()))];
    Logx::warn("list is null or empty");
    return T{};
}

// Any index but one, though not evenly. Needs a count of at least 2.
int getRandIndex(int exceptIndex, int totalCount);
// The weights follow the positions: mu is a position, not a value.
int selectNormalDistributionValue(const std::vector<int>& values, float sigma, float mu);
int selectNormalDistributionValue(int firstValue, int lastValue, float sigma, float mu);

} // namespace Zelnor::ProbabilityHelper
