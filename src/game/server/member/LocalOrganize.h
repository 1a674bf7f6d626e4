#pragma once

#include "engine/reflect/Fields.h"
#include "game/common/Define.h"
#include "game/common/EntityEnums.h"

namespace Game {
using namespace Engine;

// A line-up: up to four towers or soldiers, each on its sit. An index or sit of -1 is none.
class LocalOrganize {
public:
    struct Slot {
        static void describe(Fields<Slot>& f);

        int id = 0;
        int sit = 0;
    };

    static void describe(Fields<LocalOrganize>& f);

    std::shared_ptr<LocalOrganize> clone() const { return std::make_shared<LocalOrganize>(*this); }

    // Both in the order of registering, not of the sits.
    const std::vector<Slot>& e_slots() const { return m_slots; }
    std::vector<int> getIds() const;

    int organizeCount() const { return static_cast<int>(m_slots.size()); }
    bool isAllOrganize() const { return organizeCount() >= Define::MAX_ORGANIZE_COUNT; }
    bool isRegisted(int id) const { return findIndexById(id) >= 0; }
    // 0 for an empty sit.
    int findId(int sit) const;
    int findIndexById(int id) const { return findIndex(&Slot::id, id); }
    int findIndexBySit(int sit) const { return findIndex(&Slot::sit, sit); }
    int findEmptySit() const;

    // Replaces whoever has the sit; a negative sit is the first empty one. False for an id that is in already.
    bool regist(int id, int sit);
    bool unregist(int id);
    // Leaves out the units that no table of that type has; one whose sit is none of the four, or another's, takes
    // the first free sit, or is left out when there is none.
    void checkValid(eEntity entityType);

private:
    int findIndex(int Slot::*field, int value) const;

    std::vector<Slot> m_slots;
};

// The line-up presets of towers or of soldiers. An index without a preset throws.
class LocalOrganizes {
public:
    static void describe(Fields<LocalOrganizes>& f);

    void initialize(eEntity entityType);

    eEntity entityType() const { return m_entityType; }
    int selectPresetIndex() const { return m_selectPresetIndex; }
    void setSelectPresetIndex(int presetIndex) { m_selectPresetIndex = presetIndex; }
    bool hasPreset(int presetIndex) const { return presetIndex >= 0 && presetIndex < std::ssize(m_presets); }
    std::shared_ptr<LocalOrganize> getPreset(int presetIndex) const { return m_presets.at(presetIndex); }
    std::shared_ptr<LocalOrganize> getSelectPreset() const { return getPreset(m_selectPresetIndex); }
    bool isAllOrganize(int presetIndex) const { return getPreset(presetIndex)->isAllOrganize(); }

    bool regist(int presetIndex, int id, int sit) { return getPreset(presetIndex)->regist(id, sit); }
    // Only from the first preset that has it.
    void unregist(int id);
    bool isRegisted(int id) const;
    void checkValid();

private:
    void initPresets();
    void setDefaultRegist();

    eEntity m_entityType = eEntity::None;
    std::vector<std::shared_ptr<LocalOrganize>> m_presets;
    int m_selectPresetIndex = 0;
};

} // namespace Game
