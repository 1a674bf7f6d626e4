/*
 * Runs the steps whose target stands in the world and is shown through a hole in a mask. On show,
 * UITutorialStepMask loads the mask named by the step's table row, lays it over the target and
 * hands it a callback; a tap on the mask comes back through that callback to click, which moves
 * the tutorial on. The subclasses say where the target is and, once the step has moved on, open
 * the target's window or panel.
 */
#include "engine/render/Camera.h"
#include "engine/scene/UiRect.h"
#include "game/entity/building/Castle.h"
#include "game/entity/building/OurTower.h"
#include "game/entity/model/BuildingModels.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/system/TutorialTables.h"
#include "game/tutorial/UITutorialHelper.h"
#include "game/tutorial/UITutorialStep.h"
#include "game/ui/common/GameUIHelper.h"
#include "zelnor/graphic/GraphicHelper.h"

namespace Game {

// The steps about things on the battlefield, which cannot be lifted. Only templates name them.

// Dims the screen around a hole, which takes the tap in the place of what it shows.
class UITutorialStepMaskButton : public Component {
public:
    static void describe(Fields<UITutorialStepMaskButton>& f) {
        f("m_toolTipInfo", &UITutorialStepMaskButton::m_toolTipInfo);
        f.method("onClick", &UITutorialStepMaskButton::onClick);
    }

    void initialize(int stepId, UICallback click, std::vector<Rect> keepClear) {
        m_click = std::move(click);
        m_toolTipInfo.load(stepId, std::move(keepClear), UITutorialHelper::instance()->screen());
    }

    void onClick() { callIfSet(m_click); }

private:
    UITutorialStep::ToolTipInfo m_toolTipInfo;
    UICallback m_click;
};

class UITutorialStepMask : public UITutorialStep {
public:
    // Runs on each late frame while the step is active, and once on loading. Does nothing while
    // there is no mask, as when the step's row names none.
    void follow() override {
        const auto sequencer = UITutorialHelper::instance();
        if (m_maskButton)
            GraphicHelper::worldToCanvasPosition(*Camera::main(), sequencer->rtCanvas(), sequencer->rtSafeArea(),
                                                 getWorldPosition(), m_maskButton->object().rect());
    }

protected:
    virtual Vec3 getWorldPosition() const = 0;
    virtual void click() { activeNextStep(); }

private:
    void show() override {
        UITutorialStep::show();
        UITutorialHelper::instance()->setActiveStepParent(false);
        // With an id of 0 or less the step still shows, but there is no mask to take the tap.
        if (const int maskId = rowOf<TutorialStepRow>(stepId())->maskId(); maskId > 0)
            loadMaskButton(maskId);
    }

    void restore() override {
        UITutorialStep::restore();
        // Empties m_maskButton before destroying the mask, so that a repeated restore finds
        // nothing to destroy and follow leaves the dying mask alone.
        if (const auto mask = std::exchange(m_maskButton, {}))
            mask->object().destroy();
    }

    void loadMaskButton(int maskId) {
        m_maskButton = GameResourceHelper::getInstance()->instantiate<UITutorialStepMaskButton>(maskId);
        UIHelper::setParent(UITutorialHelper::instance()->maskParent(), m_maskButton->object(),
                            SetParentOption::notFullAndReset());
        // The mask goes to its place first, because the hole passed to inSight below, and the tool
        // tip that has to leave it clear, depend on where the mask stands.
        follow();
        loadHand(m_maskButton->object());
        m_maskButton->initialize(stepId(), boundTo(this, [this] { click(); }),
                                 inSight(m_maskButton->object().resolveBelow("Hole")));
    }

    Ref<UITutorialStepMaskButton> m_maskButton;
};

class UITutorialStepDeployTower : public UITutorialStepMask {
public:
    static void describe(Fields<UITutorialStepDeployTower>& f) {
        f("m_deploySlot", &UITutorialStepDeployTower::m_deploySlot);
    }

private:
    Vec3 getWorldPosition() const override { return m_deploySlot->object().position(); }

    void click() override {
        // The step moves on before the window opens. If the next step lives in that window, it
        // stays pending until UITutorialHelper::onLateFrame finds it in view and activates it.
        UITutorialStepMask::click();
        GameUIHelper::getInstance()->openDeployTowerWindow(m_deploySlot->mapPointId());
    }

    Ref<OurTowerDeploySlot> m_deploySlot;
};

class UITutorialStepConstructionTower : public UITutorialStepMask {
public:
    static void describe(Fields<UITutorialStepConstructionTower>& f) {
        f("m_tower", &UITutorialStepConstructionTower::m_tower);
    }

private:
    Vec3 getWorldPosition() const override { return m_tower->centerPosition(); }

    void click() override {
        UITutorialStepMask::click();
        GameUIHelper::getInstance()->openUpgradeTowerPanel(*m_tower, m_tower->center());
    }

    Ref<OurTower> m_tower;
};

class UITutorialStepClickCastle : public UITutorialStepMask {
public:
    static void describe(Fields<UITutorialStepClickCastle>& f) {
        f("m_castleModel", &UITutorialStepClickCastle::m_castleModel);
    }

private:
    Vec3 getWorldPosition() const override { return m_castleModel->center().position(); }

    void click() override {
        UITutorialStepMask::click();
        GameUIHelper::getInstance()->openUpgradeCastlePanel(*m_castleModel->castle(), m_castleModel->center());
    }

    Ref<CastleModel> m_castleModel;
};

REGISTER_COMPONENT(UITutorialStepMaskButton);
REGISTER_COMPONENT(UITutorialStepDeployTower);
REGISTER_COMPONENT(UITutorialStepConstructionTower);
REGISTER_COMPONENT(UITutorialStepClickCastle);

} // namespace Game
