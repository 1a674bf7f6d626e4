/*
 * Declares the common base for slots that offer a building. The base handles ids, stats, lock and
 * tooltip, while subclasses supply what depends on the kind of building through the virtual
 * methods and fill in the rest with the protected helpers.
 */
#pragma once

#include "game/common/LocalStats.h"
#include "game/common/ProgressEnums.h"
#include "game/common/UITextObject.h"
#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "zelnor/ui/scroll/UIScrollItem.h"

namespace Game {

class ICardObjectRow;

// A slot of a line-up of buildings: what it holds and what that costs, or that it is empty or locked.
class UIDeployBuildingScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        // 0 for an empty slot.
        int id = 0;
        int mapPointId = 0;
    };
    struct Stat {
        static void describe(Fields<Stat>& f) {
            f("statType", &Stat::statType)("name", &Stat::name)("value", &Stat::value);
        }

        eStat statType = eStat::None;
        Ref<Label> name;
        Ref<Label> value;
    };
    struct Normal {
        static void describe(Fields<Normal>& f);

        Ref<Object> rootObject;
        UITextObject name;
        Ref<Image> icon;
        Ref<Object> statsObject;
        std::vector<Stat> stats;
        Ref<UIOutOfCurrencyButton> button;
    };
    struct Empty {
        static void describe(Fields<Empty>& f);

        Ref<Object> rootObject;
        Ref<Object> toolTip;
        float toolTipShowTime = 2;
    };

    static void describe(Fields<UIDeployBuildingScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    virtual void onEmpty() {}

    // The lock has no flag of its own: the active state of its object, set by checkLock(), is the
    // record.
    bool isLock() const { return m_lock.gameObject->isActive(); }
    Ref<UIOutOfCurrencyButton> button() const { return m_normal.button; }
    int id() const { return m_id; }
    int mapPointId() const { return m_mapPointId; }

protected:
    // Called during the base initialize(), before a subclass has done its own setup, so an
    // override should work from the id passed in. Returning nothing leaves the stat labels alone.
    virtual std::optional<LocalStats> getStats(int /*id*/) const { return std::nullopt; }
    virtual void setEmpty();
    // The index is the slot's position in the list, not a building id.
    virtual eUnlockContentType indexToUnlockContentType(int /*index*/) const { return eUnlockContentType::None; }

    void setInfo(const ICardObjectRow& row);
    void setOrderMineral(int mineral) { button()->setNeedCurrency(eCurrency::Mineral, mineral); }
    void loadEmptyToolTip(std::string_view textCode);

private:
    void setStats(int id);
    void checkLock(int index);

    Normal m_normal;
    UITextObject m_lock;
    Empty m_empty;
    int m_id = 0;
    int m_mapPointId = 0;
    // True from the moment the tooltip is loaded until it closes.
    bool m_isShowEmptyToolTip = false;
};

} // namespace Game
