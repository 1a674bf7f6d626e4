#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace Zelnor {

using namespace Engine;

// What a fade writes its alpha to: an image, a sprite renderer, or a list of either. Destroyed ones are skipped.
class FadeTarget {
public:
    // A single one keeps, throughout the fade, the colour that it has now.
    template <class T>
    FadeTarget(Ref<T> target) {
        m_setAlpha = [target, color = target ? target->color : Color()](float alpha) {
            if (target)
                target->color = color.withAlpha(alpha);
        };
    }

    template <class T>
    FadeTarget(std::vector<Ref<T>> targets) : m_isEmpty(targets.empty()) {
        m_setAlpha = [targets = std::move(targets)](float alpha) {
            for (const Ref<T>& target : targets)
                if (target)
                    target->color.a = alpha;
        };
    }

    bool isEmptyList() const { return m_isEmpty; }
    void setAlpha(float alpha) const { m_setAlpha(alpha); }

private:
    std::function<void(float)> m_setAlpha;
    bool m_isEmpty = false;
};

} // namespace Zelnor
