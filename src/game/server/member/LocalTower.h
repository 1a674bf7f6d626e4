#pragma once

#include "engine/reflect/Fields.h"

namespace Game {
using namespace Engine;

class LocalStats;

// A tower that stands in this battle.
class LocalTower {
public:
    static void describe(Fields<LocalTower>& f);

    void initialize(int id, int mapPointId);
    std::shared_ptr<LocalTower> clone() const { return std::make_shared<LocalTower>(*this); }

    int id() const { return m_id; }
    int mapPointId() const { return m_mapPointId; }
    int level() const { return m_level; }
    void upgrade() { ++m_level; }
    // Those of its kind plus those of its level.
    LocalStats getStats() const;

private:
    int m_id = 0;
    int m_mapPointId = 0;
    int m_level = 0;
};

// The kinds of tower that this battle may build, and the towers built.
class LocalTowers {
public:
    static void describe(Fields<LocalTowers>& f);

    const std::vector<int>& e_ownIds() const { return m_ownIds; }
    int ownCount() const { return static_cast<int>(m_ownIds.size()); }
    void setOwnIds(std::vector<int> ids) { m_ownIds = std::move(ids); }
    bool tryGetOwnId(int index, int& id) const;

    std::shared_ptr<LocalTower> findByMapPointId(int mapPointId) const;
    bool isDeployed(int mapPointId) const { return findByMapPointId(mapPointId) != nullptr; }
    // Does not test whether the point is free.
    std::shared_ptr<LocalTower> deploy(int towerId, int mapPointId);
    void undeploy(int mapPointId) { std::erase(m_towers, findByMapPointId(mapPointId)); }
    // Neither touches the own ids.
    void clear() { m_towers.clear(); }
    void set(const LocalTowers& towers);

private:
    std::vector<int> m_ownIds;
    std::vector<std::shared_ptr<LocalTower>> m_towers;
};

} // namespace Game
