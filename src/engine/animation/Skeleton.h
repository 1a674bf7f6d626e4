#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

class SortGroup;

// A figure of cut-out pieces on a tree of bones, in the world or under a canvas. Its clips are played and queued by
// name. While its object is off it keeps its place in them.
class Skeleton : public ClipPlayer {
public:
    Skeleton() { fadeTime = 0.1f; }

    // Starts the clip anew and empties the queue. Both throw when there is no such clip.
    void play(std::string_view clipName, bool isLoop, float timeScale = 1);
    // Plays it after those before it; a looping clip gives way at the end of a round.
    void queue(std::string_view clipName, bool isLoop, float timeScale = 1);

    // Sorts, tints and flashes the whole figure. Added when the template has none.
    SortGroup& group() const;
    void setTint(Color tint);

    void onCreated() override;

    // With the event's name.
    Signal<const std::string&> eventFired;

private:
    void fire(const std::string& event) override { eventFired.emit(event); }
    std::optional<Entry> takeNext() override;

    std::vector<Entry> m_queue;
};

} // namespace Engine
