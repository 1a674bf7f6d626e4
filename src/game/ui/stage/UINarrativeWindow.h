#pragma once

#include "engine/ui/Label.h"
#include "game/ui/common/window/UIGameWindow.h"

namespace Game {

class UINarrativeWindow;

// One picture of the story. Its animation says when its line is shown and when it is over.
class UINarrativeAnimator : public Component {
public:
    static void describe(Fields<UINarrativeAnimator>& f);

    void initialize(int index, Ref<UINarrativeWindow> window);
    void play() { object().setActive(true); }
    void stop() { object().setActive(false); }
    void onShowTextAnimationEvent(int textId);
    void onEndAnimationEvent();

    int index() const { return m_index; }

private:
    int m_index = 0;
    Ref<UINarrativeWindow> m_window;
};

// Tells the story, picture by picture, and closes after the last.
class UINarrativeWindow : public UIGameWindow {
public:
    static void describe(Fields<UINarrativeWindow>& f);

    void initialize(const UIWidgetData& data) override;
    void play(int index);
    void onNextNarrative() { play(m_playingNarrative->index() + 1); }
    void setNarration(int textId);

private:
    void initNarratives();
    void setEmptyNarration() { m_narration->text.clear(); }
    void startNarrationEffect();

    std::vector<Ref<UINarrativeAnimator>> m_narratives;
    Ref<Label> m_narration;
    Ref<UINarrativeAnimator> m_playingNarrative;
};

} // namespace Game
