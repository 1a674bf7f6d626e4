/*
 * Declares the line-up panel and the card for one sit of it. The panel is abstract: its two
 * subclasses supply the entity type and the window to open, and the rest is shared. Panel and
 * cards refer to each other, the panel to fill its cards and a card to open the window for its
 * unit. The preset is not stored but read from the tab on every call.
 */
#pragma once

#include "game/common/ProgressEnums.h"
#include "game/common/ResourceIds.h"
#include "game/ui/lobby/organize/UIOrganizeItem.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/tab/UITab.h"

namespace Game {

class LocalOrganize;
class UIEntityOrganize;

// One sit of a line-up, with its card.
class UIEntityOrganizeItem : public Component {
public:
    static void describe(Fields<UIEntityOrganizeItem>& f);

    void initialize(UIEntityOrganize& panel, int sit, eEntity entityType, bool isEnableUnregist);
    void onOpenOrganizeWindow();
    // Dereferences the card that initialize creates, so it may be called only after that.
    UIOrganizeItem& organizeItem() const { return *m_organizeItem; }

private:
    Ref<Object> m_organizeItemParent;
    Ref<Object> m_openOrganizeWindowButton;
    Ref<UIEntityOrganize> m_entityOrganize;
    Ref<UIOrganizeItem> m_organizeItem;
};

// The four sits of one preset of soldiers or of towers, under the tabs that choose the preset.
class UIEntityOrganize : public UIComponent {
public:
    using SelectPresetCallback = std::function<void(eEntity, int presetIndex)>;

    // What the panel waits for, the object shown while it is locked, and the label that names the
    // stage to clear.
    struct Lock {
        static void describe(Fields<Lock>& f);

        eUnlockContentType unlockContentType{};
        Ref<Object> rootObject;
        Ref<Label> desc;
    };

    static void describe(Fields<UIEntityOrganize>& f);

    virtual eEntity entityType() const = 0;
    virtual eResource organizeWindowId() const = 0;

    void onCreated() override;
    // Without unregistering, its button and its sits open the line-up window instead.
    void initialize(bool isEnableUnregist, int presetTabId, SelectPresetCallback selectPresetTabCallback);
    void onSelectPresets(int tabId);
    // The button belongs to no unit, so 0 leaves the choice to the window.
    void onOrganize() { openOrganizeWindow(0); }
    void openOrganizeWindow(int selectId) const;
    void setReplaceBuildingOrganizeObjectStatus(bool isReplace);

    // Tab ids start at 1 and preset indices at 0: tab 3 is preset 2.
    int getPresetIndex() const { return m_presetTab->selectTabItemId() - 1; }
    Ref<Object> organizeGroup() const { return m_organizeGroup; }

private:
    void checkLock();
    void requestGetOrganize();
    void setOrganize(const LocalOrganize& organize);
    void onOrganizeChanged(eEntity changedType);

    Ref<Object> m_organizeGroup;
    Ref<UITab> m_presetTab;
    // A template may leave these two out.
    Ref<UIInteractableButton> m_organizeButton;
    Lock m_lock;
    // May be empty, as it is in the line-up window; onSelectPresets tests it before the call.
    SelectPresetCallback m_selectPresetTabCallback;
    bool m_isEnableUnregist = false;
    // Ordered by sit, from 0.
    std::vector<Ref<UIEntityOrganizeItem>> m_organizeItems;
};

// The type returned here is also what the panel compares with incoming messages and sends with its
// requests.
class UISoldierOrganize : public UIEntityOrganize {
public:
    eEntity entityType() const override { return eEntity::Soldier; }
    eResource organizeWindowId() const override { return eResource::UISoldierOrganizeWindow; }
};

class UITowerOrganize : public UIEntityOrganize {
public:
    eEntity entityType() const override { return eEntity::Tower; }
    eResource organizeWindowId() const override { return eResource::UITowerOrganizeWindow; }
};

} // namespace Game
