#pragma once

#include "game/table/system/SoundTables.h"
#include "zelnor/sound/SoundHelper.h"

namespace Game {

// Plays the sounds of the Sound table.
class GameSoundHelper : public SoundHelper {
public:
    static Ref<GameSoundHelper> getInstance() { return SoundHelper::getInstance<GameSoundHelper>(); }

    // Takes the volumes from the saved options.
    void initialize() override;

    // Null, with an error logged, when there is none.
    static RowPtr<SoundRow> getSoundRow(int soundId);

    using SoundHelper::playSingle;
    // Plays at the square of the row's volume.
    Asset<SoundClip> playSingle(int soundId);
    void playSkill(int sfxId);
    void playFireBullet(int bulletId);
    void playStageBgm(int stageId);
    void palyGetCurrency(eCurrency currencyType);

protected:
    std::string getClipPath(int soundId) override;
    std::string getClipName(int soundId) override;
    float getVolume(int soundId) override;
    bool isLoop(int soundId) override;
};

} // namespace Game
