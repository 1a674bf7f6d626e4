/*
 * Runs the equipment part of the hero window. initialize keeps the hero, selects the All tab and
 * loads the list for it, then asks for the account level to decide on the lock. Choosing another
 * tab initializes the list again with the same hero and the new filter.
 */
#include "game/ui/lobby/equipment/UIHeroWindowEquipment.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/equipment/UIHeroWindowEquipmentScrollView.h"

namespace Game {

REGISTER_COMPONENT(UIHeroWindowEquipment);

void UIHeroWindowEquipment::LockEquipment::describe(Fields<LockEquipment>& f) {
    f("rootObject", &LockEquipment::rootObject)("text", &LockEquipment::text)("accountLevel",
                                                                              &LockEquipment::accountLevel);
}

void UIHeroWindowEquipment::describe(Fields<UIHeroWindowEquipment>& f) {
    using Self = UIHeroWindowEquipment;
    f("m_tab", &Self::m_tab)("m_scrollView", &Self::m_scrollView)("m_lockEquipment", &Self::m_lockEquipment);
    f.method("onSelectTab", &Self::onSelectTab);
    f.method("onGoToAccount", &Self::onGoToAccount);
}

void UIHeroWindowEquipment::initialize(int heroId) {
    // Comes first because initScrollView copies it into the list's data.
    m_heroId = heroId;
    initTab();
    checklockEquipment();
}

void UIHeroWindowEquipment::initTab() {
    m_tab->initialize({});
    m_tab->selectTab(eTab::All);
    initScrollView(eTab::All);
}

void UIHeroWindowEquipment::initScrollView(eTab tab) {
    UIHeroWindowEquipmentScrollView::Data data;
    data.heroId = m_heroId;
    data.tab = tab;
    m_scrollView->initialize(data);
}

void UIHeroWindowEquipment::checklockEquipment() {
    GameLocalDataHelper::getInstance()->requestGetAccountLevel([this](int level) {
        const int needed =
            GameTableHelper::instance().findRow(GameSettingRow::eType::UnlockEquipmentAccountLevel)->toIntValue();
        // The needed level itself is enough: if the setting is 10, level 9 is covered and level 10
        // is not. The texts are filled either way.
        m_lockEquipment.rootObject->setActive(level < needed);
        m_lockEquipment.text->text = StringHelper::get("unlock_equipment_account_level", needed);
        m_lockEquipment.accountLevel->text = StringHelper::toLevel(level);
    });
}

void UIHeroWindowEquipment::onGoToAccount() {
    const auto ui = GameUIHelper::getInstance();
    // Windows are closed by name here, and the name is that of the resource's enum value.
    ui->closeWindow(enumName(eResource::UIHeroWindow));
    ui->openAccountWindow();
}

} // namespace Game
