#pragma once

#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// Pulses a label between two colours.
class UITextFadeColor : public Component {
public:
    static void describe(Fields<UITextFadeColor>& f);

    void onDisabled() override { stop(); }

    void run();
    // The label keeps the colour it has.
    void stop() { stopAllRoutines(); }

private:
    Routine coPulses();
    Routine pulse(bool isLoop);

    TextSelector m_text;
    Color m_sourceColor;
    Color m_destColor;
    // Of each half.
    float m_fadeInOutTime = 0.5f;
    // Below 0, without end.
    int m_fadeInOutCount = 1;
};

} // namespace Zelnor
