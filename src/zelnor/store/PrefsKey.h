/*
 * Names the preference keys once, so that the code that reads a value and the code that writes it
 * use the same text.
 */
#pragma once

namespace Zelnor {

// The preferences that live outside the saved blocks.
namespace PrefsKey {

inline constexpr const char* MyRanking = "MyRanking";
inline constexpr const char* MyRankingPoint = "MyRankingPoint";
inline constexpr const char* RankingCounter = "RankingCounter";
inline constexpr const char* RankingRotation = "RankingRotation";
inline constexpr const char* ShowReviewBox = "ShowReviewBox";
inline constexpr const char* SuccessCount = "SuccessCount";
inline constexpr const char* Language = "Language";
inline constexpr const char* Bgm = "Bgm";
// Lower case, unlike its neighbours. The text is the stored key, so a changed spelling would lose
// the player's saved choice.
inline constexpr const char* Sfx = "sfx";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* GrahpicQualityLevel = "GrahpicQualityLevel";

} // namespace PrefsKey

} // namespace Zelnor
