/*
 * Fills an item slot from the item's table row and can later turn it into fragments. initialize
 * goes through setItem, which reads the row and sets icon, count, background and grade, and then
 * adds the name and the new mark. The id the slot was given, the id drawn now and the fragment id
 * are kept apart, because the description window and the picture can differ for a while. The show
 * event and the change to fragments both work by fading the same canvas group.
 */
#include "game/ui/common/widget/UIItem.h"

#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/common/window/LobbyWindowLinks.h"
#include "zelnor/routine/CoroutineHelper.h"

namespace Game {

REGISTER_COMPONENT(UIItem);

void UIItem::describe(Fields<UIItem>& f) {
    f("m_bg", &UIItem::m_bg)("m_icon", &UIItem::m_icon)("m_grade", &UIItem::m_grade)("m_name", &UIItem::m_name);
    f("m_count", &UIItem::m_count)("m_new", &UIItem::m_new)("m_canvasGroup", &UIItem::m_canvasGroup);
    f("m_changeTime", &UIItem::m_changeTime);
    f.method("onDesc", &UIItem::onDesc);
}

void UIItem::initialize(int itemId, std::int64_t count, bool isNew, bool isShowEvent) {
    m_itemId = itemId;
    // A slot that is filled again must forget its earlier fragments, or the description window
    // would still open on them.
    m_fragmentId = 0;
    setItem(itemId, count);
    setName(itemId);
    setActiveNew(isNew);
    if (isShowEvent)
        startRoutine(coShow());
}

void UIItem::setItem(int itemId, std::int64_t count) {
    m_setItemId = itemId;
    const auto row = rowOf<ItemRow>(itemId);
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(row->spriteId());
    setCount(count);
    setBg(*row);
}

void UIItem::setBg(const ItemRow& row) {
    // Currencies and equipment fragments show neither frame nor letter. For them the two are
    // switched off together and no grade sprites are fetched.
    const bool hasGrade = !row.isCurrency() && !row.isType(eItem::EquipmentFragment);
    m_bg->object().setActive(hasGrade);
    setActiveGrade(hasGrade);
    if (hasGrade)
        setGrade(row.getGrade());
}

void UIItem::setGrade(eGrade grade) {
    m_bg->sprite = GameResourceHelper::getInstance()->getGradeBg(grade);
    m_grade->sprite = GameResourceHelper::getInstance()->getGradeAlphabet(grade);
}

void UIItem::setName(int itemId) {
    if (m_name)
        m_name->text = StringHelper::get(rowOf<ItemRow>(itemId)->nameId());
}

void UIItem::setCount(std::int64_t count) {
    setCount(StringHelper::toX(count));
}

void UIItem::setCount(std::string text) {
    // Setting a count also brings back a label that setActiveCount has hidden.
    setActiveCount(true);
    if (m_count)
        m_count->text = std::move(text);
}

void UIItem::setActiveCount(bool isActive) {
    if (m_count)
        m_count->object().setActive(isActive);
}

void UIItem::setActiveNew(bool isActive) {
    setActiveIfSet(m_new, isActive);
}

void UIItem::setActiveGrade(bool isActive) {
    if (m_grade)
        m_grade->object().setActive(isActive);
}

void UIItem::changeToFragmentItem(int fragmentId, std::int64_t fragmentCount) {
    // Set before the fade starts, so the description window already opens on the fragments while
    // setItemId still gives the old item until the swap.
    m_fragmentId = fragmentId;
    if (object().isActive())
        startRoutine(coChangeToFragmentItem(fragmentCount));
    else
        setItem(fragmentId, fragmentCount);
}

Routine UIItem::coChangeToFragmentItem(std::int64_t fragmentCount) {
    // The swap waits until the alpha has reached 0, so the icon is not seen to change.
    // m_changeTime is spent twice, once for each fade.
    co_await coFade(1, 0);
    setItem(m_fragmentId, fragmentCount);
    co_await coFade(0, 1);
}

Routine UIItem::coFade(float from, float to) {
    return CoroutineHelper::coChangeValue(from, to, CoroutineHelper::createTimeType(m_changeTime),
                                          [this](float alpha, bool) { m_canvasGroup->alpha = alpha; });
}

void UIItem::openItemDescWindow() const {
    const auto data = GameUIHelper::makeWindowData<UIItemDescWindowData>(eResource::UIItemDescWindow, eUILayer::Top,
                                                                         UIWindowData::eInactiveCurrent::None);
    // An id of 0 means that no change has taken place. If item 10 has become fragment 20, the
    // window describes 20, otherwise 10.
    data->itemId = m_fragmentId != 0 ? m_fragmentId : m_itemId;
    GameUIHelper::getInstance()->openGameWindow(data);
}

} // namespace Game
