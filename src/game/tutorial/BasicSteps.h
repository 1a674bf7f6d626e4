#pragma once

#include "engine/ui/Button.h"
#include "game/tutorial/UITutorialStep.h"
#include "zelnor/ui/button/UIKeepClickButton.h"

namespace Game {

// Ends when its button is clicked.
class UITutorialStepButton : public UITutorialStep {
public:
    static void describe(Fields<UITutorialStepButton>& f) { f("m_button", &UITutorialStepButton::m_button); }

protected:
    void show() override;
    void restore() override;
    virtual void onClick() { activeNextStep(); }
    void setInteractableButton(bool isInteractable) { m_button->isInteractable = isInteractable; }

private:
    Ref<Button> m_button;
    Subscription m_clicked;
};

// Lies on every cell of a list, and belongs to the one that shows the right thing by its first frame.
class UITutorialStepCell : public UITutorialStepButton {
public:
    void onEnabled() override {}
    void onStarted() override;

protected:
    virtual bool isWanted() const = 0;
};

template <class Item>
class UITutorialStepScrollItem : public UITutorialStepCell {
public:
    static void describe(Fields<UITutorialStepScrollItem>& f) {
        f("m_scrollItem", &UITutorialStepScrollItem::m_scrollItem);
    }

protected:
    Ref<Item> m_scrollItem;
};

// Ends when its repeating button first fires.
class UITutorialStepKeepButton : public UITutorialStep {
public:
    static void describe(Fields<UITutorialStepKeepButton>& f) { f("m_button", &UITutorialStepKeepButton::m_button); }

protected:
    void show() override;
    void restore() override;
    virtual void onClick() { activeNextStep(); }

private:
    Ref<UIKeepClickButton> m_button;
    Subscription m_clicked;
};

// Ends at a press anywhere, once there has been time to see it.
class UITutorialStepPointDown : public UITutorialStep {
public:
    static void describe(Fields<UITutorialStepPointDown>& f) {
        f("m_clickDelay", &UITutorialStepPointDown::m_clickDelay);
    }

    void onFrame() override;

protected:
    void show() override;

private:
    float m_clickDelay = 0.5f;
    float m_elapsedClickDelay = 0;
};

// Shows a drag, and ends at the first press after that.
class UITutorialStepMouseDrag : public UITutorialStep {
public:
    static void describe(Fields<UITutorialStepMouseDrag>& f) {
        f("m_touchWaitTime", &UITutorialStepMouseDrag::m_touchWaitTime);
    }

protected:
    void show() override;

private:
    Routine coWaitTouch();

    float m_touchWaitTime = 1;
};

} // namespace Game
