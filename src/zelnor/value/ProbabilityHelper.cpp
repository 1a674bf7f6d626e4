/*
 * Turns draws from the shared Random service into yes or no answers, points, indices and weighted
 * picks. A Selector lays its weights end to end and returns the id whose stretch holds the draw.
 * The normal distribution picks build on it: they store list positions as ids, weighted by a bell
 * curve, and use the id that comes back as an index.
 */
#include "zelnor/value/ProbabilityHelper.h"

#include "zelnor/system/SystemHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor::ProbabilityHelper {

void Selector::remove(int id) {
    if (const auto found = std::ranges::find(m_datas, id, &Data::id); found != m_datas.end())
        m_datas.erase(found);
}

float Selector::getTotalProbability() const {
    float total = 0;
    for (const Data& data : m_datas)
        total += data.probability;
    return total;
}

int Selector::selectId() {
    // With weights 1 and 3 the draw lies in 0 to 4, and the second entry covers three quarters of
    // that in whatever order the shuffle leaves them.
    const float draw = service<Random>().range(0.f, getTotalProbability());
    SystemHelper::shuffle(m_datas);
    float sum = 0;
    int lastWeighted = 0;
    for (const Data& data : m_datas) {
        sum += data.probability;
        if (draw <= sum)
            return data.id;
        if (data.probability > 0)
            lastWeighted = data.id;
    }
    // Added up in another order, the weights can round to less than the draw.
    return lastWeighted;
}

bool isIn(float p, float max) {
    return p >= service<Random>().range(0.f, max);
}

Vec3 getRand(Vec3 a, Vec3 b) {
    Random& random = service<Random>();
    return {random.range(a.x, b.x), random.range(a.y, b.y), random.range(a.z, b.z)};
}

int getRandIndex(int exceptIndex, int totalCount) {
    Random& random = service<Random>();
    if (const int index = random.range(0, totalCount); index != exceptIndex)
        return index;
    // A draw that hits the excluded index is drawn again from one side of it. Of 5 indices, a hit
    // on 1 gives 0 and a hit on 3 gives 4; the first and last have only one side to use.
    const bool isBelow = exceptIndex > 0 && (exceptIndex == totalCount - 1 || exceptIndex < totalCount / 2);
    return isBelow ? random.range(0, exceptIndex) : random.range(exceptIndex + 1, totalCount);
}

int selectNormalDistributionValue(const std::vector<int>& values, float sigma, float mu) {
    Logx::trace(">>>>>>>>>>>>> selectNormalDistributionValue {0}", SystemHelper::listToString(values));
    Selector selector;
    for (int i = 0; i < std::ssize(values); ++i) {
        const float weight = MathHelper::getNormalDistribution(sigma, static_cast<float>(i), mu);
        Logx::trace("Normal Distribution, sigma {0}, mu {1}, x {2}, p {3}", sigma, mu, i, weight);
        selector.add(i, weight);
    }
    // An empty list makes selectId return 0, and at() then throws.
    return values.at(selector.selectId());
}

int selectNormalDistributionValue(int firstValue, int lastValue, float sigma, float mu) {
    std::vector<int> values;
    for (int value = firstValue; value <= lastValue; ++value)
        values.push_back(value);
    return selectNormalDistributionValue(values, sigma, mu);
}

} // namespace Zelnor::ProbabilityHelper
