/*
 * Declares the saved blocks for the units a player owns and how they are arranged. Heroes and
 * soldiers are member lists searched by id, and the arrangements are sets of presets searched by
 * entity type. The blocks do not call each other, so a change to one must be carried to the others
 * by the caller.
 */
#pragma once

#include "game/server/data/eLocalData.h"
#include "game/server/member/LocalHero.h"
#include "game/server/member/LocalOrganize.h"
#include "game/server/member/LocalSoldier.h"

namespace Game {

class LocalHeroData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Hero;

    static void describe(Fields<LocalHeroData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;

    const std::shared_ptr<LocalHeros>& heros() const { return m_heros; }
    void addHero(int heroId) { m_heros->addHero(heroId); }
    // Null for a hero the player does not own, which checkValid relies on to test the selection.
    std::shared_ptr<LocalHero> findHero(int heroId) const { return m_heros->findMember(heroId); }
    int selectHeroId() const { return m_selectHeroId; }
    // The id is stored unchecked. If the hero is not owned, getSelectHero gives null until
    // checkValid next puts the knight in its place.
    void setSelectHeroId(int heroId) { m_selectHeroId = heroId; }
    std::shared_ptr<LocalHero> getSelectHero() const { return findHero(m_selectHeroId); }

private:
    std::shared_ptr<LocalHeros> m_heros = std::make_shared<LocalHeros>();
    int m_selectHeroId = Define::HERO_KNIGHT_ID;
};

class LocalSoldierData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Soldier;

    static void describe(Fields<LocalSoldierData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;

    const std::shared_ptr<LocalMembers<LocalSoldier>>& soldiers() const { return m_soldiers; }
    // Gives the soldier either way, so merely asking for a new id adds it to the saved list.
    std::shared_ptr<LocalSoldier> findOrCreateSoldier(int soldierId);

private:
    std::shared_ptr<LocalSoldier> createSoldier(int soldierId);

    std::shared_ptr<LocalMembers<LocalSoldier>> m_soldiers = std::make_shared<LocalMembers<LocalSoldier>>();
};

class LocalOrganizeData : public LocalData {
public:
    static constexpr eLocalData key = eLocalData::Organize;

    static void describe(Fields<LocalOrganizeData>& f);

    void create(LocalDataHelper& helper, std::string name) override;
    void checkValid() override;

    // Null unless the type is Tower or Soldier.
    std::shared_ptr<LocalOrganizes> findOrganizes(eEntity entityType) const;

private:
    void addOrganizes(eEntity entityType);

    // The code adds one set for Tower and one for Soldier, so a plain search through the list is
    // enough.
    std::vector<std::shared_ptr<LocalOrganizes>> m_organizesList;
};

} // namespace Game
