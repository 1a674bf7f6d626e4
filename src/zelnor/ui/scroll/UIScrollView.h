#pragma once

#include "engine/assets/Template.h"
#include "engine/ui/ScrollArea.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/scroll/UIScrollItem.h"
#include "zelnor/ui/tab/UITab.h"

namespace Zelnor {

// A list of items made from templates, on the ScrollArea of its object. It can snap to an item, and keep a tab bar in
// step with its position. An override of onFrame calls this one.
class UIScrollView : public UIComponent {
public:
    using BaseData = UIScrollViewData;
    using ItemData = UIScrollItem::BaseData;
    template <class T>
    using Condition = std::type_identity_t<std::function<bool(Ref<T>)>>;

    static void describe(Fields<UIScrollView>& f);

    // Disposes its items, parked ones too. It can be filled again.
    void Dispose() override;
    void onFrame() override;

    virtual void initialize(const BaseData&) {}
    virtual void refresh();
    virtual void refresh(const BaseData& data);

    Ref<ScrollArea> scrollRect() const { return object().get<ScrollArea>(); }
    Ref<Object> content() const { return m_content ? m_content : scrollRect()->content; }
    Vec3 contentLocalPosition() const { return content()->localPosition(); }
    void setContentLocalPosition(Vec3 position) { content()->setLocalPosition(position); }

    // Adding.

    // Neither parented nor initialized.
    template <class T = UIScrollItem>
    Ref<T> instantiateItem(int itemTemplateIndex) const {
        return instantiate(itemTemplateIndex).as<T>();
    }
    template <class T = UIScrollItem>
    Ref<T> addItem(const ItemData& data) {
        const Ref<T> item = instantiateItem<T>(data.itemTemplateIndex);
        addItem(*item, data);
        return item;
    }
    template <class T = UIScrollItem>
    Ref<T> insertItem(const ItemData& data, int itemIndex) {
        const Ref<T> item = instantiateItem<T>(data.itemTemplateIndex);
        insertItem(*item, data, itemIndex);
        return item;
    }
    template <class T = UIScrollItem>
    Ref<T> replaceItem(const ItemData& data, int itemIndex) {
        getItem(itemIndex)->Dispose();
        const Ref<T> item = instantiateItem<T>(data.itemTemplateIndex);
        setItem(*item, data, itemIndex);
        return item;
    }
    void addItem(UIScrollItem& item, const ItemData& data);
    void insertItem(UIScrollItem& item, const ItemData& data, int itemIndex);
    void setItem(UIScrollItem& item, const ItemData& data, int itemIndex);
    // These two leave the item where it stands.
    void addFirstItem(UIScrollItem& item, const ItemData& data);
    void addLastItem(UIScrollItem& item, const ItemData& data);
    // Parks or reuses items, and initializes none: set each up afterwards.
    void resizeItem(int size, int itemTemplateIndex = 0);

    // Removing.

    // False when it is not in the list.
    bool disposeItem(Ref<UIScrollItem> item);
    // These two leave its object alone.
    Ref<UIScrollItem> popItem(int itemIndex);
    void removeItem(Ref<UIScrollItem> item) { std::erase(m_items, item); }
    void reset();
    // Takes the items that stand under the content as its list.
    void getItemsInContent() { m_items = content()->getAllInChildren<UIScrollItem>(); }

    // Looking up.

    int itemCount() const { return static_cast<int>(m_items.size()); }
    int itemTemplateCount() const { return static_cast<int>(itemTemplates.size()); }
    bool isEmpty() const { return m_items.empty(); }
    // Logs an error and is null for an index outside the list.
    Ref<UIScrollItem> getItem(int itemIndex) const;
    // Null past the end, without an error.
    template <class T>
    Ref<T> getItem(int itemIndex) const {
        return itemIndex < itemCount() ? getItem(itemIndex).as<T>() : nullptr;
    }
    template <class T = UIScrollItem>
    Ref<T> getLastItem() const {
        return isEmpty() ? nullptr : m_items.back().as<T>();
    }
    // These ask the condition only about the items that are a T.
    template <class T>
    Ref<T> findItem(const Condition<T>& condition) const {
        for (const Ref<T>& item : getItemEnumerator<T>())
            if (condition(item))
                return item;
        return {};
    }
    template <class R>
    Ref<R> find(const Condition<R>& callback) const {
        return findItem<R>(callback);
    }
    template <class T>
    std::vector<Ref<T>> findItems(const Condition<T>& condition) const {
        std::vector<Ref<T>> items = getItemEnumerator<T>();
        std::erase_if(items, std::not_fn(condition));
        return items;
    }
    // A snapshot of the items that are a T.
    template <class T = UIScrollItem>
    std::vector<Ref<T>> getItemEnumerator() const {
        std::vector<Ref<T>> items;
        for (const Ref<UIScrollItem>& item : m_items)
            if (const Ref<T> found = item.as<T>())
                items.push_back(found);
        return items;
    }
    // -1 when it is not in the list.
    int getItemIndex(Ref<UIScrollItem> item) const;
    void clickItem(int itemIndex) { getItem(itemIndex)->onClick(); }

    Vec2 getItemSizeDelta(int itemTemplateIndex) const;
    Rect getViewPortRect() const { return scrollRect()->viewport().bounds(); }
    // How far the content can be scrolled.
    Vec2 getScrolledContentSizeDelta() const { return content()->rect().size() - getViewPortRect().size(); }
    // 0 without a grid.
    int getGridLayoutItemWidthCount() const;

    // Snapping: to an item's index (an int), or to a local position in the content (a float). snapTo waits for the end
    // of the frame first. A press stops a smooth snap, without its callback.

    void snapToHorizontal(int itemIndex, bool isImmediately, UICallback doneCallback = {}) {
        snapToItem(m_horizontal, itemIndex, isImmediately, std::move(doneCallback));
    }
    void snapToHorizontal(float x, bool isImmediately, UICallback doneCallback = {}) {
        snapToPosition(m_horizontal, x, isImmediately, std::move(doneCallback));
    }
    void snapToVertical(int itemIndex, bool isImmediately, UICallback doneCallback = {}) {
        snapToItem(m_vertical, itemIndex, isImmediately, std::move(doneCallback));
    }
    void snapToVertical(float y, bool isImmediately, UICallback doneCallback = {}) {
        snapToPosition(m_vertical, y, isImmediately, std::move(doneCallback));
    }
    void snapToBottom(bool isImmediately, UICallback doneCallback = {});

    template <class Target>
    void setHorizontalNomalize(Target target, bool isImmediately, UICallback doneCallback = {}) {
        setHorizontalNomalize_n(calcItemHorizontalNormalize(target), isImmediately, std::move(doneCallback));
    }
    template <class Target>
    void setVerticalNomalize(Target target, bool isImmediately, UICallback doneCallback = {}) {
        setVerticalNomalize_n(calcItemVerticalNormalize(target), isImmediately, std::move(doneCallback));
    }
    // From 0 at the left to 1; from 0 at the bottom to 1.
    void setHorizontalNomalize_n(float n, bool isImmediately, UICallback doneCallback = {}) {
        scrollTo(m_horizontal, n, isImmediately, std::move(doneCallback));
    }
    void setVerticalNomalize_n(float n, bool isImmediately, UICallback doneCallback = {}) {
        scrollTo(m_vertical, n, isImmediately, std::move(doneCallback));
    }
    float calcItemHorizontalNormalize(int itemIndex) const { return normalize(m_horizontal, itemIndex); }
    float calcItemHorizontalNormalize(float x) const { return normalize(m_horizontal, x); }
    float calcItemVerticalNormalize(int itemIndex) const { return normalize(m_vertical, itemIndex); }
    float calcItemVerticalNormalize(float y) const { return normalize(m_vertical, y); }

    // Stops every routine of the view, a subclass's too.
    virtual void stopSnap() { stopAllRoutines(); }
    bool isSnapping() const { return m_horizontal.snap || m_vertical.snap; }

    // Keeping a tab bar in step. Its ids run from 1, in the order in which their sections' starts were added.

    void addTabHorizontalScrollNormalized(float normalized) { m_horizontal.tabStarts.push_back(normalized); }
    void addTabVerticalScrollNormalized(float normalized) { m_vertical.tabStarts.push_back(normalized); }
    void startSyncHorizontalScrollValueAndTabItem() { startSync(m_horizontal); }
    void startSyncVerticalScrollValueAndTabItem() { startSync(m_vertical); }
    void stopSyncHorizontalScrollValueAndTabItem() { m_horizontal.sync.stop(); }
    void stopSyncVerticalScrollValueAndTabItem() { m_vertical.sync.stop(); }
    // For the scroll area's onChange.
    void onHorizontalValueChanged() { onValueChanged(m_horizontal); }
    void onVerticalValueChanged() { onValueChanged(m_vertical); }

protected:
    void setParentAndInit(UIScrollItem& item, const ItemData& data, int itemIndex);

    float m_snapBounary = 0.002f;
    // Unset, the scroll area's.
    Ref<Object> m_content;
    std::vector<Asset<Template>> itemTemplates;
    std::vector<Ref<UIScrollItem>> m_items;
    Ref<UITab> m_horizontalTab;
    Ref<UITab> m_VerticalTab;

private:
    // What goes on in one direction.
    struct Axis {
        int index;
        RoutineHandle pendingSnap;
        RoutineHandle snap;
        RoutineHandle sync;
        float syncDelay = 0;
        std::vector<float> tabStarts;
    };

    Ref<UIScrollItem> instantiate(int itemTemplateIndex) const;

    float normalize(const Axis& axis, int itemIndex) const;
    float normalize(const Axis& axis, float position) const;
    float position(const Axis& axis) const { return scrollRect()->normalizedPosition()[axis.index]; }
    void setPosition(const Axis& axis, float normalized);
    void snapToItem(Axis& axis, int itemIndex, bool isImmediately, UICallback done);
    void snapToPosition(Axis& axis, float position, bool isImmediately, UICallback done);
    void atEndOfFrame(Axis& axis, UICallback action);
    void scrollTo(Axis& axis, float target, bool isImmediately, UICallback done);
    bool isAt(const Axis& axis, float target) const;
    Routine coSnap(Axis* axis, float target, UICallback done);

    void onValueChanged(Axis& axis);
    void startSync(Axis& axis);
    Routine coSync(Axis* axis);

    UIScrollItemPool m_itemPool;
    Axis m_horizontal{0};
    Axis m_vertical{1};
};

} // namespace Zelnor
