#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/EntityEnums.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// The card of a soldier or a tower, in a line-up or in the collection.
class UIOrganizeItem : public UIComponent {
public:
    NESTED_ENUM(eStatus, Normal, Regist, Unregist, Lock);

    struct Lock {
        static void describe(Fields<Lock>& f) { f("rootObject", &Lock::rootObject)("unlockStage", &Lock::unlockStage); }

        Ref<Object> rootObject;
        Ref<Label> unlockStage;
    };

    static void describe(Fields<UIOrganizeItem>& f);
    static Ref<UIOrganizeItem> create(Ref<Object> parent, int sit, eEntity entityType);
    // Takes the unit out of that preset, and tells the screens.
    static void requestUnregist(eEntity entityType, int id, int presetIndex);

    void onCreated() override;
    // The sit is -1 in the collection.
    void initialize(Ref<Object> parent, int sit, eEntity entityType);
    void setStatus(eStatus status, int id);
    void clear() { setStatus(eStatus::Normal, 0); }
    void setEmptyBg();
    void setActiveAllOrganizeEffect(bool isActive) { m_allOrganizeEffect->setActive(isActive); }
    void setLevel(int level);
    // In replace mode it gives its sit to the selected unit instead.
    void onUnregist();

    // 0 when it is empty.
    int id() const { return m_id; }
    eEntity entityType() const { return m_entityType; }
    bool isLock() const { return m_lock.rootObject->isActiveSelf(); }
    bool isAllOrganize() const { return m_allOrganizeEffect->isActiveSelf(); }

private:
    void setSoldier();
    void setTower();
    void setInfo(int spriteId, int bgId, int unlockStageId);
    void onUpgradeSoldier(int soldierId, int level);

    Ref<Image> m_bg;
    Ref<Object> m_iconMask;
    Ref<Image> m_icon;
    Ref<Object> m_regist;
    Ref<Object> m_unregist;
    Lock m_lock;
    Ref<Object> m_allOrganizeEffect;
    Ref<Object> m_levelParent;
    Ref<Label> m_level;
    int m_id = 0;
    int m_sit = -1;
    eEntity m_entityType = eEntity::None;
};

} // namespace Game
