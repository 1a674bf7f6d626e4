/*
 * Declares the card for one hero in the selection list, together with the data that the list
 * passes to it. The card copies the hero's id, ownership and price out of that data, so later
 * clicks work from its own fields. Ownership can change while the card is on screen, when a
 * purchase succeeds.
 */
#pragma once

#include "game/ui/common/currency/UIOutOfCurrencyButton.h"
#include "game/ui/lobby/hero/UnitDisplay.h"
#include "zelnor/ui/scroll/UIScrollItem.h"

namespace Game {

class LocalHero;

// A hero's card. One that is not owned costs gold once its unlock stage is cleared, and gems before.
class UISelectHeroScrollItem : public UIScrollItem {
public:
    struct Data : BaseData {
        int heroId = 0;
        // Null when it is not owned.
        std::shared_ptr<LocalHero> hero;
        // Compared with the hero's unlock stage to choose between gold and gems.
        int lastClearStageId = 0;
        // Equal to heroId on the card of the hero in use.
        int selectHeroId = 0;
    };
    struct AttackType {
        static void describe(Fields<AttackType>& f) { f("icon", &AttackType::icon)("text", &AttackType::text); }

        Ref<Image> icon;
        Ref<Label> text;
    };
    // Notice naming the stage to clear for the gold price; shown only with the gem offer.
    struct LockStage {
        static void describe(Fields<LockStage>& f) {
            f("rootObject", &LockStage::rootObject)("text", &LockStage::text);
        }

        Ref<Object> rootObject;
        Ref<Label> text;
    };

    static void describe(Fields<UISelectHeroScrollItem>& f);

    void initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) override;
    void Dispose() override;
    void updateSelect(int selectHeroId);
    void onSelect() { requestSelectHero(); }
    void onBuy() { openOrderConfirmWindow(); }

private:
    void setHero(int heroId, int heroLevel);
    void hideOffer();
    void setBuy(int heroId, int lastClearStageId);
    void setLockStage(int unlockStageId);
    void setSelect(int heroId, int selectHeroId);
    void openOrderConfirmWindow();
    void requestBuyHero();
    void requestSelectHero() const;

    Ref<Label> m_name;
    Ref<Object> m_modelParent;
    Ref<Label> m_level;
    AttackType m_attackType;
    LockStage m_lockStage;
    std::vector<UnitStat> m_stats;
    HeroSkillInfo m_skill;
    Ref<Object> m_select;
    Ref<Object> m_selected;
    Ref<UIOutOfCurrencyButton> m_buyWithGold;
    Ref<UIOutOfCurrencyButton> m_buyWithGem;
    int m_heroId = 0;
    // Guards updateSelect, and turns true on a successful purchase without a new initialize.
    bool m_isHave = false;
    // Set with the price by setBuy, and back to None after the purchase.
    eCurrency m_orderType = eCurrency::None;
    int m_orderPrice = 0;
    UnitFigure m_model;
};

} // namespace Game
