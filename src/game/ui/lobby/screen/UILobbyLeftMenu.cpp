/*
 * Fills the lobby's left column with the attendance icon and one icon for each package still on
 * offer. Packages come from the shop answer at start and from a message when new ones appear; both
 * paths create icons through addPackage and then sort them by cool time. Each package icon runs
 * its own countdown and destroys itself when that ends or when a message names its package.
 */
#include "game/ui/lobby/screen/UILobbyLeftMenu.h"

#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalPackageShop.h"
#include "game/server/packet/ShopPackets.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/LobbyWidgets.h"

namespace Game {

REGISTER_COMPONENT(UIAttendance);
REGISTER_COMPONENT(UIPackage);
REGISTER_COMPONENT(UILobbyLeftMenu);

void UIAttendance::openAttendanceWindow() {
    GameUIHelper::getInstance()->openGameWindow(eResource::UIAttendanceWindow, eUILayer::Medium);
}

void UIPackage::describe(Fields<UIPackage>& f) {
    f("m_icon", &UIPackage::m_icon)("m_coolTimeDate", &UIPackage::m_coolTimeDate);
    f.method("onClick", &UIPackage::onClick);
}

// Shows only the largest unit that isn't zero. One day and five hours gives the day text with 1,
// three hours and twenty minutes gives the hour text with 3, and 45 seconds gives the bare number
// "45".
std::string UIPackage::getCoolTimeFormat(double /*totalSecond*/, int day, int hour, int minute, int second) {
    if (day > 0)
        return StringHelper::get("day_value_plus", day);
    if (hour > 0)
        return StringHelper::get("hour_value_plus", hour);
    return minute > 0 ? StringHelper::get("minute_value", minute) : std::to_string(second);
}

void UIPackage::onCreated() {
    registMessage(eUIMessage::RemovePackageShopItem, &UIPackage::onRemovePackageShopItem);
}

void UIPackage::initialize(const LocalPackageShopItem& item) {
    m_packageShopId = item.packageShopId();
    m_icon->sprite = GameResourceHelper::getInstance()->getSprite(rowOf<PackageShopRow>(m_packageShopId)->iconId());
    setCoolTime(item.coolTime());
}

void UIPackage::onClick() {
    GameUIHelper::getInstance()->openShopWindow(eShop::Package, UIWindowData::eInactiveCurrent::Immediately);
}

void UIPackage::setCoolTime(Ticks coolTime) {
    // Kept besides being passed to the gauge, because orderByPackages sorts by this stored value.
    m_coolTime = coolTime;
    m_coolTimeDate->start(coolTime, 0, boundTo(this, [this] { requestExpiredPackageShopItem(); }), getCoolTimeFormat);
}

void UIPackage::requestExpiredPackageShopItem() {
    // The icon stays until the request is answered, and goes then whatever the answer holds.
    GameLocalDataHelper::getInstance()->requestExpiredPackageShopItem(m_packageShopId,
                                                                      [this](const auto&) { object().destroy(); });
}

void UIPackage::onRemovePackageShopItem(int packageShopId) {
    // The message names one package, so an icon must compare ids or it would vanish along with
    // another's package.
    if (packageShopId == m_packageShopId)
        object().destroy();
}

void UILobbyLeftMenu::onCreated() {
    registMessage(eUIMessage::NewPackageShopItem, &UILobbyLeftMenu::onNewPackageShopItem);
}

void UILobbyLeftMenu::initialize() {
    loadWidget<UIAttendance>(eResource::UIAttendance, &object());
    GameLocalDataHelper::getInstance()->requestGetShop([this](const Res_GetShop& res) {
        // One place in the column is taken by the attendance icon: a maximum of 5 leaves room for
        // 4 packages.
        int room = GameSettings::instance()->lobby().leftMenuMaxChildCount - 1;
        // A copy, as the icon of an expired package takes it off the list.
        const LocalPackageShop::Items items = res.packageShop->e_items();
        for (const auto& item : items)
            if (item->coolTime() > 0 && room-- > 0)
                addPackage(*item);
        orderByPackages();
    });
}

void UILobbyLeftMenu::onNewPackageShopItem(const OrderedSet<int>& packageShopIds) {
    GameLocalDataHelper::getInstance()->requestGetShop([&](const Res_GetShop& res) {
        // Ids that the shop no longer holds, or whose time has run out, are skipped.
        for (const int id : packageShopIds)
            if (const auto item = res.packageShop->findItem(id); item && item->coolTime() > 0)
                addPackage(*item);
        orderByPackages();
    });
}

void UILobbyLeftMenu::addPackage(const LocalPackageShopItem& item) {
    loadWidget<UIPackage>(eResource::UIPackage, &object())->initialize(item);
}

// Reuses the run of places that starts at the first package, which leaves the attendance icon
// ahead of them. Packages at places 1, 2 and 3 with cool times 300, 100 and 200 end up as 100,
// 200, 300 in those same places. Equal times keep their present order.
void UILobbyLeftMenu::orderByPackages() {
    auto packages = object().getAllInChildren<UIPackage>();
    // front() below needs at least one package.
    if (packages.empty())
        return;
    int index = packages.front()->object().siblingIndex();
    std::ranges::stable_sort(packages, {}, [](const Ref<UIPackage>& package) { return package->coolTime(); });
    for (const Ref<UIPackage>& package : packages)
        package->object().setSiblingIndex(index++);
}

} // namespace Game
