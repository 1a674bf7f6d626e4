#pragma once

#include "game/ui/lobby/organize/UIOrganizeItem.h"
#include "zelnor/ui/scroll/UIScrollView.h"

namespace Game {

class UIEntityOrganize;

// A cell of the collection. A tap selects its unit, unless that is still locked.
class UIEntityOrganizeScrollItem : public UIScrollItem {
public:
    static void describe(Fields<UIEntityOrganizeScrollItem>& f) {
        f("m_organizeItemParent", &UIEntityOrganizeScrollItem::m_organizeItemParent);
    }

    using UIScrollItem::initialize;
    void initialize(eEntity entityType, int id, UIOrganizeItem::eStatus status);
    void setOrganizeItemStatus(UIOrganizeItem::eStatus status, int id) { m_organizeItem->setStatus(status, id); }
    void onClick() override;

    int id() const { return m_organizeItem->id(); }
    eEntity entityType() const { return m_organizeItem->entityType(); }

private:
    Ref<Object> m_organizeItemParent;
    Ref<UIOrganizeItem> m_organizeItem;
};

// The collection: all soldiers or towers of a filter tab, with a mark on those in the preset that is being edited.
class UIEntityOrganizeScrollView : public UIScrollView {
public:
    static void describe(Fields<UIEntityOrganizeScrollView>& f) {
        f("m_organize", &UIEntityOrganizeScrollView::m_organize);
    }

    virtual eEntity entityType() const = 0;

    void onCreated() override;
    void initialize(const BaseData& data) override;
    void selectTab(int tabId);
    // None for an empty list.
    std::optional<std::pair<eEntity, int>> getFirstItem() const;

private:
    using Item = UIEntityOrganizeScrollItem;

    // Ascending.
    virtual std::vector<int> getRowIds(int tabId) const = 0;
    void refreshStatus();

    Ref<UIEntityOrganize> m_organize;
    int m_lastClearStageId = 0;
};

class UISoldierOrganizeScrollView : public UIEntityOrganizeScrollView {
public:
    NESTED_ENUM(eTab, All = 1, Melee, Ranged);

    eEntity entityType() const override { return eEntity::Soldier; }

private:
    std::vector<int> getRowIds(int tabId) const override;
};

class UITowerOrganizeScrollView : public UIEntityOrganizeScrollView {
public:
    NESTED_ENUM(eTab, All = 1, Normal, Special);

    eEntity entityType() const override { return eEntity::Tower; }

private:
    std::vector<int> getRowIds(int tabId) const override;
};

} // namespace Game
