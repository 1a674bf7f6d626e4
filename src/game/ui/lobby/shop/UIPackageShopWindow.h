/*
 * Declares a window that shows packages page by page, along with its heading, its page navigation
 * and the data that opens it. The navigation keeps the current page and calls back into the
 * window, which picks the matching package and refills the heading and the list. Page mode shows
 * the way to the shop, while single mode shows the buy object instead.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"
#include "game/ui/lobby/shop/UIPackageShopItemsScrollView.h"
#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {

class LocalPackageShopItem;

// The heading of a package's page.
class UIPackageShopWindowItem : public Component {
public:
    static void describe(Fields<UIPackageShopWindowItem>& f);

    void initialize(int packageShopId);
    // Lets the window find out which package is on the page when its countdown ends.
    int packageShopId() const { return m_packageShopId; }

private:
    Ref<Label> m_itemName;
    Ref<Image> m_itemIcon;
    Ref<Label> m_price;
    int m_packageShopId = 0;
};

// Turns pages, which count from 1.
class UIPackageShopWindowNavigation : public Component {
public:
    static void describe(Fields<UIPackageShopWindowNavigation>& f);

    void initialize(std::function<void(int page)> setPage) { m_setPage = std::move(setPage); }
    void setMaxPage(int maxPage);
    void setPage(int page);
    // May ask for a page past the last one; setPage clamps it.
    void onNext() { setPage(m_page + 1); }
    void onPrev() { setPage(m_page - 1); }

private:
    Ref<Label> m_pageText;
    Ref<UIInteractableButton> m_next;
    Ref<UIInteractableButton> m_prev;
    int m_page = 1;
    int m_maxPage = 1;
    std::function<void(int)> m_setPage;
};

// Presents packages, one to a page, and leads to the shop.
class UIPackageShopWindow : public UIGameWindow {
public:
    NESTED_ENUM(eMode, Single, Page);

    static void describe(Fields<UIPackageShopWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void open() override;
    void onGoToShop();

private:
    void showPackages();
    void setPage(int page);
    void requestExpired();

    Ref<UIPackageShopItemsScrollView> m_itemScrollView;
    Ref<UICoolTimeDate> m_coolTimeDate;
    Ref<UIPackageShopWindowNavigation> m_navigation;
    Ref<UIPackageShopWindowItem> m_packageItem;
    Ref<Object> m_goToShop;
    Ref<Object> m_buy;
    eMode m_mode = eMode::Page;
    // The order is the page order, with page 1 as the first entry. Pages use their entry without a
    // null check, which is why initialize strips nulls.
    std::vector<std::shared_ptr<LocalPackageShopItem>> m_packageShopItems;
};

// Has to stand after the window, because its default value needs the nested eMode to be defined.
struct UIPackageShopWindowData : UIGameWindowData {
    UIPackageShopWindow::eMode mode = UIPackageShopWindow::eMode::Page;
    std::vector<int> packageShopIds;
};

} // namespace Game
