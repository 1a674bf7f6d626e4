#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/ui/core/UIComponent.h"

namespace Game {

using namespace Zelnor;

// Names the stage, its difficulty and the wave that is running.
class UIStageWaveInfo : public UIComponent {
public:
    static void describe(Fields<UIStageWaveInfo>& f);

    void onCreated() override;
    void initialize(int stageId, int stageDifficultyId);

private:
    void setStageName(int stageId);
    void setDifficultyIcon(int stageDifficultyId);
    void setLastWave(int stageDifficultyId);
    void setWaveProgress(int wave);

    Ref<Image> m_difficultyIcon;
    Ref<Label> m_stageName;
    Ref<Label> m_waveProgress;
    int m_lastWave = 0;
};

} // namespace Game
