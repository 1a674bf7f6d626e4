/*
 * Runs the row of treasure bag slots. A dropped bag comes in as a SetDropTreasureBag message,
 * flies to a free slot and has its content drawn on arrival; the slot holds that content until a
 * click or the open-all button claims it through GameLocalDataHelper. Which slots are locked comes
 * from the server's answers. Both buttons take their state from the slots, so a change to a slot
 * has to be followed by refreshButtons.
 */
#include "game/ui/afk/UIAFKTreasureBags.h"

#include "game/common/Define.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/AFKPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AFKTables.h"
#include "game/text/StringHelper.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/currency/UICurrencyValueBroadcaster.h"
#include "game/ui/common/window/UIOrderConfirmWindow.h"
#include "game/world/messages/SetCurrencyItemMsg.h"

namespace Game {

REGISTER_COMPONENT(UIAFKTreasureBag);
REGISTER_COMPONENT(UIAFKTreasureBags);

namespace {

// Used for both the button and the confirm window, so the two show the same price.
int unlockPrice() {
    return tableOf<AFKSettingTable>().getIntValue(AFKSettingRow::eType::TreasureBagUnlockGold);
}

} // namespace

void UIAFKTreasureBag::describe(Fields<UIAFKTreasureBag>& f) {
    f("m_bag", &UIAFKTreasureBag::m_bag)("m_lock", &UIAFKTreasureBag::m_lock);
    f.method("onClick", &UIAFKTreasureBag::onClick);
}

void UIAFKTreasureBag::initialize(bool isLock) {
    // The lock object's active flag is the sole record of the locked state: isLock() reads it
    // back.
    m_lock->setActive(isLock);
    clear();
}

// Draws the content now, not when the bag is opened, so a later claim just sends what is stored
// here.
void UIAFKTreasureBag::setItem() {
    const auto [id, count] = tableOf<TreasureBagTable>().getDrawItem();
    // A drawn id must not be 0, for isEmpty() takes 0 to mean that the slot holds nothing.
    m_itemId = id;
    m_itemCount = static_cast<int>(count);
    m_bag->setActive(true);
    UITutorialHelper::check({eTutorialId::AFKTreasureBag});
}

void UIAFKTreasureBag::clear() {
    m_itemId = m_itemCount = 0;
    m_bag->setActive(false);
}

void UIAFKTreasureBag::onClick() {
    if (isLock() || isEmpty())
        return;
    OrderedMap<int, int> items;
    items[m_itemId] = m_itemCount;
    // Emptied once its items are the player's: a refused request leaves the bag where it was.
    GameLocalDataHelper::getInstance()->requestReceiveTreasureBagItems(items, [this](const AddItemResults& results) {
        // Emptied before the message goes out, because the row answers it with refreshButtons,
        // which asks each slot whether it is empty.
        clear();
        sendMessage(eUIMessage::ReceiveTreasureBagItem);
        GameUIHelper::getInstance()->openTreasureBagResultWindow(results);
    });
}

void UIAFKTreasureBags::describe(Fields<UIAFKTreasureBags>& f) {
    f("m_bagsParent", &UIAFKTreasureBags::m_bagsParent)("m_unlockButton", &UIAFKTreasureBags::m_unlockButton);
    f("m_openAllButton", &UIAFKTreasureBags::m_openAllButton);
    f.method("onUnlock", &UIAFKTreasureBags::onUnlock);
    f.method("onOpenAll", &UIAFKTreasureBags::onOpenAll);
}

void UIAFKTreasureBags::onCreated() {
    registMessage(eUIMessage::SetDropTreasureBag, &UIAFKTreasureBags::runBezierThrowItemEvent);
    registMessage(eUIMessage::ReceiveTreasureBagItem, &UIAFKTreasureBags::refreshButtons);
}

// Meant to run once for each row, as slots are appended to m_bags without clearing it. A failed
// answer leaves the row without slots.
void UIAFKTreasureBags::initialize() {
    GameLocalDataHelper::getInstance()->request(Req_GetTreasureBags{}, [&](const Res_GetTreasureBags& res) {
        if (!res.isSuccess())
            return;
        for (int index = 0; index < Define::MAX_AFK_TREASURE_BAG; ++index) {
            const auto bag =
                GameResourceHelper::getInstance()->instantiate<UIAFKTreasureBag>(eResource::UIAFKTreasureBag);
            bag->setParent(m_bagsParent, SetParentOption::notFullAndReset());
            bag->initialize(res.treasureBags->getTreasureBag(index).isLock());
            // Pushed in the server's order, so that a position in m_bags equals the server's slot
            // index; requestUnlock relies on this.
            m_bags.push_back(bag);
        }
    });
    m_unlockButton->setNeedCurrency(eCurrency::Gold, unlockPrice());
    refreshButtons();
}

// The unlock button shows while at least one slot is locked, and open-all reacts while at least
// one holds a bag. With no slots at all, the first is hidden and the second does not react.
void UIAFKTreasureBags::refreshButtons() {
    m_unlockButton->object().setActive(std::ranges::any_of(m_bags, [](const auto& bag) { return bag->isLock(); }));
    m_openAllButton->setInteractable(isLeastNotEmpty());
}

bool UIAFKTreasureBags::isLeastNotEmpty() const {
    return std::ranges::any_of(m_bags, [](const auto& bag) { return !bag->isEmpty(); });
}

// Returns the first slot that is neither locked nor filled, or null when there is none.
Ref<UIAFKTreasureBag> UIAFKTreasureBags::findEmptyBag() const {
    const auto found = std::ranges::find_if(m_bags, [](const auto& bag) { return !bag->isLock() && bag->isEmpty(); });
    return found == m_bags.end() ? nullptr : *found;
}

void UIAFKTreasureBags::runBezierThrowItemEvent(Ref<Object> marker) {
    // With no free slot the drop is ignored and nothing flies. The target is not reserved: two
    // bags thrown in quick succession may both fly to slot 0, where the first to land fills slot 0
    // and the second goes to slot 1.
    if (const auto bag = findEmptyBag())
        UICurrencyValueBroadcaster::runBezierThrowItemEvent(marker, bag->object(), toInt(eResource::IconTreasureBag), 1,
                                                            boundTo(this, [this](int) { onBagArrived(); }), {}, {});
}

// The slot is picked only now, for another bag may have taken the one that this was flying to.
void UIAFKTreasureBags::onBagArrived() {
    // If the last free slot was filled during the flight, this bag is dropped without a draw.
    if (const auto bag = findEmptyBag())
        bag->setItem();
    refreshButtons();
}

// Bags with the same item are merged into one entry: two bags with 3 and 5 of item 7 are requested
// as item 7 with a count of 8. Empty slots are skipped, which keeps id 0 out of the request.
void UIAFKTreasureBags::onOpenAll() {
    OrderedMap<int, int> items;
    for (const auto& bag : m_bags)
        if (!bag->isEmpty())
            items[bag->itemId()] += bag->itemCount();
    GameLocalDataHelper::getInstance()->requestReceiveTreasureBagItems(items, [&](const AddItemResults& results) {
        for (const auto& bag : m_bags)
            bag->clear();
        // Called directly, since this path does not send the message that a single claimed bag
        // sends.
        refreshButtons();
        GameUIHelper::getInstance()->openTreasureBagResultWindow(results);
    });
}

void UIAFKTreasureBags::onUnlock() {
    const auto data = std::make_shared<UIOrderConfirmWindowData>();
    data->titleCode = "unlock_slot";
    data->bodyCode = "would_you_unlock_slot";
    data->buyItemName = StringHelper::get("treasure_bag");
    data->orderType = eOrderType::Gold;
    data->orderPrice = unlockPrice();
    // Nothing is requested until the confirm window calls back.
    data->orderCallback = boundTo(this, [this] { requestUnlock(); });
    GameUIHelper::getInstance()->openOrderConfimWindow(data);
}

void UIAFKTreasureBags::requestUnlock() {
    GameLocalDataHelper::getInstance()->request(Req_UnlockTreasureBag{}, [&](const Res_UnlockTreasureBag& res) {
        if (!res.isSuccess())
            return;
        // A negative index means that no slot was opened; the buttons and the gold are still
        // brought up to date from the answer. initialize(false) also empties the slot, which costs
        // nothing, as findEmptyBag never offers a locked slot to a bag.
        if (res.unlockIndex >= 0)
            m_bags.at(res.unlockIndex)->initialize(false);
        refreshButtons();
        SetCurrencyItemMsg::post(eUICurrencyPosition::Main, res.gold);
    });
}

} // namespace Game
