#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Game {

using namespace Engine;

// Small components that templates place on their objects, and that no code calls.

// Hides its object outside debug mode.
class UIActiveInDebug : public Component {
public:
    void onCreated() override;
};

// The advert mark of a button. As no advert is ever shown, it hides and centres what stood beside it.
class UIAdIcon : public Component {
public:
    static void describe(Fields<UIAdIcon>& f) { f("m_moveToCenterObject", &UIAdIcon::m_moveToCenterObject); }

    void onStarted() override;

private:
    Ref<Object> m_moveToCenterObject;
};

// Gives the label on its object a text of the string table, and gives it again whenever the tables are loaded anew:
// what outlives a scene then also speaks the language that the restart brought.
class UIApplyDBString : public Component {
public:
    static void describe(Fields<UIApplyDBString>& f) {
        f("m_stringCode", &UIApplyDBString::m_stringCode)("m_isUpper", &UIApplyDBString::m_isUpper);
    }

    void onCreated() override;

    const std::string& code() const { return m_stringCode; }

private:
    void applyText(Label& label) const;

    std::string m_stringCode;
    bool m_isUpper = false;
    Subscription m_tablesLoaded;
};

// The values are sound ids.
NAMED_ENUM(eButtonSfx, UndeployTower = 53, RepairTower = 54, GeneralShopRenewal = 224, DrawCard = 230, RedrawCard = 232,
           LobbyUpgrade = 235, StageUpgrade = 236, Ok = 237, Confirm = 238, Cancel = 239);

// The sound of the button on its object.
class UIPlayButtonSfx : public Component {
public:
    static void describe(Fields<UIPlayButtonSfx>& f) { f("m_sfx", &UIPlayButtonSfx::m_sfx); }

    void onCreated() override;

private:
    eButtonSfx m_sfx = eButtonSfx::Ok;
    Subscription m_clicked;
};

} // namespace Game
