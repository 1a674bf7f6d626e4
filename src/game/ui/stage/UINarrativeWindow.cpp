/*
 * Plays a story whose pace is set by its animations. The window shows one picture at a time, and
 * that picture's animation calls back to set the line of text and, at its end, to move on. Going
 * past the last picture closes the window.
 */
#include "game/ui/stage/UINarrativeWindow.h"

#include "game/text/StringHelper.h"
#include "game/ui/stage/StageScreenAids.h"

namespace Game {

REGISTER_COMPONENT(UINarrativeAnimator);
REGISTER_COMPONENT(UINarrativeWindow);

void UINarrativeAnimator::describe(Fields<UINarrativeAnimator>& f) {
    f.method("onShowTextAnimationEvent", &UINarrativeAnimator::onShowTextAnimationEvent);
    f.method("onEndAnimationEvent", &UINarrativeAnimator::onEndAnimationEvent);
}

void UINarrativeAnimator::initialize(int index, Ref<UINarrativeWindow> window) {
    m_index = index;
    m_window = window;
    // Hides each picture at the start, so that only the one being played is seen.
    stop();
}

void UINarrativeAnimator::onShowTextAnimationEvent(int textId) {
    m_window->setNarration(textId);
}

void UINarrativeAnimator::onEndAnimationEvent() {
    m_window->onNextNarrative();
}

void UINarrativeWindow::describe(Fields<UINarrativeWindow>& f) {
    f("m_narratives", &UINarrativeWindow::m_narratives)("m_narration", &UINarrativeWindow::m_narration);
    f.method("onNextNarrative", &UINarrativeWindow::onNextNarrative);
}

void UINarrativeWindow::initialize(const UIWidgetData& data) {
    UIGameWindow::initialize(data);
    initNarratives();
    play(0);
}

void UINarrativeWindow::initNarratives() {
    for (int index = 0; const auto& narrative : m_narratives)
        narrative->initialize(index++, this);
}

void UINarrativeWindow::play(int index) {
    // Null when the first picture starts.
    if (m_playingNarrative)
        m_playingNarrative->stop();
    // With three pictures, the end of index 2 asks for 3 and closes. An empty list closes on
    // play(0).
    if (index >= std::ssize(m_narratives))
        return onClose();
    // The last picture's line must not stay until the new animation shows its own.
    setEmptyNarration();
    m_playingNarrative = m_narratives[index];
    m_playingNarrative->play();
}

void UINarrativeWindow::setNarration(int textId) {
    m_narration->text = StringHelper::get(textId);
    startNarrationEffect();
}

void UINarrativeWindow::startNarrationEffect() {
    startRoutine(coPulse(m_narration->object(), 1.1f, 0.2f));
}

} // namespace Game
