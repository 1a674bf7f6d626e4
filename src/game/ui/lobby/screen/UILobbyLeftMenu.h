#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/ui/Image.h"
#include "zelnor/ui/gauge/UICoolTime.h"

namespace Game {
using namespace Zelnor;

class LocalPackageShopItem;

// The icon that opens the attendance board.
class UIAttendance : public Component {
public:
    static void describe(Fields<UIAttendance>& f) { f.method("onClick", &UIAttendance::onClick); }

    void onClick() { openAttendanceWindow(); }

private:
    static void openAttendanceWindow();
};

// The icon of a package that is on offer for a limited time. It goes when the package does.
class UIPackage : public UIComponent {
public:
    static void describe(Fields<UIPackage>& f);
    static std::string getCoolTimeFormat(double totalSecond, int day, int hour, int minute, int second);

    void onCreated() override;
    void initialize(const LocalPackageShopItem& item);
    void onClick();

    Ticks coolTime() const { return m_coolTime; }

private:
    void setCoolTime(Ticks coolTime);
    void requestExpiredPackageShopItem();
    void onRemovePackageShopItem(int packageShopId);

    Ref<Image> m_icon;
    Ref<UICoolTimeDate> m_coolTimeDate;
    int m_packageShopId = 0;
    Ticks m_coolTime = 0;
};

// The column of those icons: attendance first, then the packages by their expiry.
class UILobbyLeftMenu : public UIComponent {
public:
    void onCreated() override;
    void initialize();

private:
    void onNewPackageShopItem(const OrderedSet<int>& packageShopIds);
    void addPackage(const LocalPackageShopItem& item);
    void orderByPackages();
};

} // namespace Game
