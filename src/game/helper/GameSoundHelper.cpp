/*
 * Plays sounds by their table id and answers the base class's questions about a sound's path,
 * name, volume and looping. These answers come from getSoundRow(), which logs a missing row, and
 * fall back to an empty text, 0 or false. The play methods find the right id for a skill, bullet,
 * stage or currency first.
 */
#include "game/helper/GameSoundHelper.h"

#include "game/common/SoundIds.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/server/member/LocalGameOption.h"
#include "game/table/GameTableHelper.h"
#include "game/table/battle/SkillTables.h"
#include "game/table/battle/StageTables.h"

namespace Game {

REGISTER_COMPONENT(GameSoundHelper);

void GameSoundHelper::initialize() {
    SoundHelper::initialize();
    // The volumes are set when the options arrive in the callback, after the base class has been
    // initialized.
    GameLocalDataHelper::getInstance()->requestGetGameOption([this](const auto& option) {
        setSfxVolume(option->sfxVolume());
        setBgmVolume(option->bgmVolume());
    });
}

RowPtr<SoundRow> GameSoundHelper::getSoundRow(int soundId) {
    auto row = rowOf<SoundRow>(soundId);
    Logx::assertTrue(row != nullptr, "Sound Row is null, sound id {0}", soundId);
    return row;
}

std::string GameSoundHelper::getClipPath(int soundId) {
    const auto row = getSoundRow(soundId);
    return row ? GameTableHelper::instance().getResourcePath(row->getResourceId()).value_or("") : "";
}

std::string GameSoundHelper::getClipName(int soundId) {
    const auto row = getSoundRow(soundId);
    return row ? GameTableHelper::instance().getResourceName(row->getResourceId()).value_or("") : "";
}

float GameSoundHelper::getVolume(int soundId) {
    const auto row = getSoundRow(soundId);
    return row ? row->volume() : 0;
}

bool GameSoundHelper::isLoop(int soundId) {
    const auto row = getSoundRow(soundId);
    return row && row->isLoop();
}

Asset<SoundClip> GameSoundHelper::playSingle(int soundId) {
    // Id 0 stands for no sound: it gives null without the error that another missing id logs.
    const auto row = soundId != 0 ? getSoundRow(soundId) : nullptr;
    return row ? playSingle(soundId, row->isLoop(), row->isForce(), row->volume()) : nullptr;
}

void GameSoundHelper::playSkill(int sfxId) {
    // Negative ids are silent too, whereas playSingle() would log them as missing rows.
    if (sfxId > 0)
        playSingle(sfxId);
}

void GameSoundHelper::playFireBullet(int bulletId) {
    if (const auto bullet = rowOf<BulletRow>(bulletId))
        playSkill(bullet->sfxId());
}

void GameSoundHelper::playStageBgm(int stageId) {
    const auto stage = rowOf<StageRow>(stageId);
    // The music belongs to the chapter, so its stages share it. If the stage or the chapter has no
    // row, playBgm() is not called.
    if (const auto chapter = stage ? rowOf<ChapterRow>(stage->chapterId()) : nullptr)
        playBgm(chapter->bgmId());
}

void GameSoundHelper::palyGetCurrency(eCurrency currencyType) {
    switch (currencyType) {
    case eCurrency::Mineral: playSingle(toInt(eUISfx::GetMineral)); break;
    case eCurrency::Gem: playSingle(toInt(eUISfx::GetGem)); break;
    // Every other currency gets the gold sound, not just gold.
    default: playSingle(toInt(eUISfx::GetGold));
    }
}

} // namespace Game
