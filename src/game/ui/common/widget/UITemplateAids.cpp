/*
 * Small components that act by themselves when their object is created or started: they set its
 * visibility, fill its label or give its button a sound. The two that must react later, to loaded
 * tables or to a click, keep their subscription as a member.
 */
#include "game/ui/common/widget/UITemplateAids.h"

#include "engine/text/UpperCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/GameHelper.h"
#include "game/helper/GameSoundHelper.h"
#include "game/settings/DebugSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIActiveInDebug);
REGISTER_COMPONENT(UIAdIcon);
REGISTER_COMPONENT(UIApplyDBString);
REGISTER_COMPONENT(UIPlayButtonSfx);

void UIActiveInDebug::onCreated() {
    object().setActive(DebugSettings::instance()->isDebug());
}

void UIAdIcon::onStarted() {
    object().setActive(false);
    if (m_moveToCenterObject)
        GameHelper::makeXAsixCenter(*m_moveToCenterObject);
}

void UIApplyDBString::onCreated() {
    const Ref<Label> label = object().get<Label>();
    // Without a label or a code there is nothing to refresh either, so it leaves before
    // subscribing.
    if (!label || m_stringCode.empty())
        return Logx::error("{0} needs a label and a string code", object().path());
    applyText(*label);
    m_tablesLoaded = GameTableHelper::instance().loaded.subscribe(boundTo(this, [this, label] {
        // The label may be gone by the time the tables are loaded again, so it is checked each
        // time.
        if (label)
            applyText(*label);
    }));
}

void UIApplyDBString::applyText(Label& label) const {
    const std::string text = StringHelper::get(m_stringCode);
    label.text = m_isUpper ? toUpperCase(text) : text;
}

void UIPlayButtonSfx::onCreated() {
    Logx::assertTrue(toInt(m_sfx) != 0, "m_sfx is 0");
    const Ref<Button> button = object().get<Button>();
    if (!button)
        return Logx::warn("Not exist button Component {0}", object().name());
    // The handler captures the sound id by value and does not touch this component. A click may
    // come when the sound helper does not exist, hence the check.
    m_clicked = button->clicked.subscribe([soundId = toInt(m_sfx)] {
        if (!GameSoundHelper::isNullInstance())
            GameSoundHelper::getInstance()->playShare(soundId);
    });
}

} // namespace Game
