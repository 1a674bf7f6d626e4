/*
 * Carries four independent switches for a change of parent, with named presets for the usual
 * mixes.
 */
#pragma once

namespace Zelnor {

// What UIHelper::setParent does to a child once it has moved.
struct SetParentOption {
    static constexpr SetParentOption create(bool isFullScreen, bool resetLocalPosition, bool resetLocalScale,
                                            bool resetLocalRotation) {
        // Filled by position, so the order must follow the fields below. As all four are bool, a
        // swapped pair would still compile.
        return {isFullScreen, resetLocalPosition, resetLocalScale, resetLocalRotation};
    }
    // The child's local values are not reset after the move.
    static constexpr SetParentOption notFullAndNotReset() { return create(false, false, false, false); }
    static constexpr SetParentOption notFullAndReset() { return create(false, true, true, true); }
    static constexpr SetParentOption fullAndReset() { return create(true, true, true, true); }

    bool isFullScreen = false;
    bool resetLocalPosition = false;
    bool resetLocalScale = false;
    bool resetLocalRotation = false;
};

} // namespace Zelnor
