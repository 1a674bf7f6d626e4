/*
 * Runs a window that presents packages one page at a time. Initializing fetches the package items
 * and stores them; opening then either closes an empty window or gives the number of pages to the
 * navigation, which calls back with a page to fill the heading, the item list and the countdown.
 * When a countdown ends, its package is removed and the pages are counted anew. Initialize has to
 * come before open, as the first page is drawn from what it stored.
 */
#include "game/ui/lobby/shop/UIPackageShopWindow.h"

#include "game/common/GameHelper.h"
#include "game/common/ItemEnums.h"
#include "game/helper/GameResourceHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/packet/ShopPackets.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ShopTables.h"
#include "game/text/StringHelper.h"
#include "game/ui/common/GameUIHelper.h"
#include "game/ui/lobby/shop/Orders.h"
#include "zelnor/ui/window/UIWindow.h"

namespace Game {

REGISTER_COMPONENT(UIPackageShopWindow);
REGISTER_COMPONENT(UIPackageShopWindowItem);
REGISTER_COMPONENT(UIPackageShopWindowNavigation);

namespace {

// Shows only the largest unit that is not zero: 2 days and 5 hours give the day text with 2, and 3
// hours and 20 minutes the hour text with 3. Below a minute the bare number of seconds appears, so
// 45 seconds reads as 45. The first argument is ignored and is there to fit the countdown's
// formatter signature.
std::string largestUnitText(double, int day, int hour, int minute, int second) {
    if (day > 0)
        return StringHelper::get("day_value_plus", day);
    if (hour > 0)
        return StringHelper::get("hour_value_plus", hour);
    return minute > 0 ? StringHelper::get("minute_value", minute) : std::to_string(second);
}

} // namespace

void UIPackageShopWindowItem::describe(Fields<UIPackageShopWindowItem>& f) {
    using Self = UIPackageShopWindowItem;
    f("m_itemName", &Self::m_itemName)("m_itemIcon", &Self::m_itemIcon)("m_price", &Self::m_price);
}

void UIPackageShopWindowItem::initialize(int packageShopId) {
    m_packageShopId = packageShopId;
    const auto row = rowOf<PackageShopRow>(packageShopId);
    m_itemName->text = StringHelper::get(row->nameId());
    m_itemIcon->sprite = GameResourceHelper::getInstance()->getSprite(row->thumbnailId());
    const eCurrency currency = GameHelper::toCurrencyType(row->orderType());
    const std::string price = priceText(row->orderType(), row->orderValue());
    // A price in a currency is shown with the currency's name; other order types show the price
    // text alone.
    m_price->text = currency == eCurrency::None
                        ? price
                        : StringHelper::get("currency_shop_item_name", price, StringHelper::get(currency));
}

void UIPackageShopWindowNavigation::describe(Fields<UIPackageShopWindowNavigation>& f) {
    using Self = UIPackageShopWindowNavigation;
    f("m_pageText", &Self::m_pageText)("m_next", &Self::m_next)("m_prev", &Self::m_prev);
    f.method("onNext", &Self::onNext).method("onPrev", &Self::onPrev);
}

// Needs a maxPage of at least 1, since std::clamp in setPage has undefined behavior when the upper
// bound is below the lower one. It goes back to page 1 each time.
void UIPackageShopWindowNavigation::setMaxPage(int maxPage) {
    m_maxPage = maxPage;
    setPage(1);
}

// Pages past either end are pulled back: with 3 pages, 4 becomes 3 and 0 becomes 1. The callback
// is reached even when the page number stays the same, which is what redraws page 1 after a
// package was removed.
void UIPackageShopWindowNavigation::setPage(int page) {
    m_page = std::clamp(page, 1, m_maxPage);
    m_prev->setInteractable(m_page > 1);
    m_next->setInteractable(m_page < m_maxPage);
    m_pageText->text = formatText("{0}/{1}", m_page, m_maxPage);
    callIfSet(m_setPage, m_page);
}

void UIPackageShopWindow::describe(Fields<UIPackageShopWindow>& f) {
    using Self = UIPackageShopWindow;
    f("m_itemScrollView", &Self::m_itemScrollView)("m_coolTimeDate", &Self::m_coolTimeDate);
    f("m_navigation", &Self::m_navigation)("m_packageItem", &Self::m_packageItem);
    f("m_goToShop", &Self::m_goToShop)("m_buy", &Self::m_buy);
    f.method("onGoToShop", &Self::onGoToShop);
}

void UIPackageShopWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    const auto& packages = data.as<UIPackageShopWindowData>();
    m_mode = packages.mode;
    m_navigation->object().setActive(m_mode == eMode::Page);
    m_goToShop->setActive(m_mode == eMode::Page);
    m_buy->setActive(m_mode == eMode::Single);
    // The callback has to be in place before open, because setMaxPage shows the first page through
    // it.
    m_navigation->initialize(boundTo(this, [this](int page) { setPage(page); }));
    GameLocalDataHelper::getInstance()->request(Req_GetPackageShopItems{.packageShopIds = packages.packageShopIds},
                                                [this](const auto& res) { m_packageShopItems = res.packageShopItems; });
    // A package that is not on offer is answered with null.
    std::erase(m_packageShopItems, nullptr);
}

// Not before now, or opening would undo the close of a window without packages.
void UIPackageShopWindow::open() {
    UIGameWindow::open();
    showPackages();
}

void UIPackageShopWindow::showPackages() {
    // Single mode hides the navigation, so no page is set and an empty list does not close the
    // window.
    if (m_mode == eMode::Single)
        return;
    // Closing here also keeps a page count of 0 from reaching setMaxPage.
    if (m_packageShopItems.empty())
        onClose();
    else
        m_navigation->setMaxPage(static_cast<int>(m_packageShopItems.size()));
}

void UIPackageShopWindow::setPage(int page) {
    // Pages count from 1 and the vector from 0, so page 1 reads entry 0. A page outside the vector
    // makes at() throw.
    const auto item = m_packageShopItems.at(page - 1);
    m_packageItem->initialize(item->packageShopId());
    // The list's initialize only adds cells, so without this step those of the previous page would
    // remain.
    m_itemScrollView->Dispose();
    m_itemScrollView->initialize(UIPackageShopItemsScrollView::Data(item->packageShopId()));

    // A package without a time limit has nothing to count down to.
    m_coolTimeDate->setEndCallback({});
    m_coolTimeDate->object().setActive(item->coolTime() > 0);
    if (item->coolTime() > 0)
        m_coolTimeDate->start(item->coolTime(), 0, boundTo(this, [this] { requestExpired(); }), largestUnitText);
}

// The expired package is the one on the current page, so its id comes from the heading. If the
// last of 3 packages expires, 2 remain and the window returns to page 1; if it was the only one,
// the window closes.
void UIPackageShopWindow::requestExpired() {
    const int id = m_packageItem->packageShopId();
    GameLocalDataHelper::getInstance()->requestExpiredPackageShopItem(id, [&](const auto&) {
        std::erase_if(m_packageShopItems, [id](const auto& item) { return item->packageShopId() == id; });
        showPackages();
    });
}

void UIPackageShopWindow::onGoToShop() {
    onClose();
    GameUIHelper::getInstance()->openShopWindow(eShop::Package, UIWindowData::eInactiveCurrent::Immediately);
}

} // namespace Game
