/*
 * Defines the request and response pairs for login, options, account level and hints. A request
 * ties its protocol id to its response type through GameRequest, so the response has to be
 * declared before it. The login, option and account responses build on Res_GameData, the hint
 * responses on Res_LocalData.
 */
#pragma once

#include "game/server/member/LocalGameOption.h"
#include "game/server/packet/GamePacket.h"

// The login, the account, the options and the one-time hints.
namespace Game {

// The flags start as false, so a response that leaves one unset reports an ordinary login.
struct Res_Login : Res_GameData {
    bool isFirstAppStart = false;
    bool isDailyLogin = false;
    bool isActiveSoldierTutorial = false;
    TRACED(isFirstAppStart, isDailyLogin, isActiveSoldierTutorial);
};
struct Req_Login : GameRequest<eLocalProtocol::Login, Res_Login> {
    bool isAppStart = false;
    TRACED(isAppStart);
};

struct Res_GetGameOption : Res_GameData {
    // Null until filled in; a reader that holds it shares the object instead of having its own
    // copy.
    std::shared_ptr<LocalGameOption> gameOption;
    TRACED(gameOption);
};
struct Req_GetGameOption : GameRequest<eLocalProtocol::GetGameOption, Res_GetGameOption> {};

struct Res_SetGameOption : Res_GameData {};
struct Req_SetGameOption : GameRequest<eLocalProtocol::SetGameOption, Res_SetGameOption> {
    // The options travel as one whole object, not as single changes, and the pointer is null until
    // the sender sets it.
    std::shared_ptr<LocalGameOption> gameOption;
    TRACED(gameOption);
};

struct Res_GetAccountLevel : Res_GameData {
    int accountLevel = 0;
    TRACED(accountLevel);
};
struct Req_GetAccountLevel : GameRequest<eLocalProtocol::GetAccountLevel, Res_GetAccountLevel> {};

struct Res_UpgradeAccount : Res_GameData {
    int accountLevel = 0;
    // Null when it was free.
    LocalItemPtr gold;
    TRACED(accountLevel, gold);
};
struct Req_UpgradeAccount : GameRequest<eLocalProtocol::UpgradeAccount, Res_UpgradeAccount> {
    // Off by default, so a sender has to ask for the free upgrade explicitly.
    bool isTutorialFreeGold = false;
    TRACED(isTutorialFreeGold);
};

struct Res_IsShowUpgradeTip : Res_LocalData {
    // An answer that is not filled in means that the tip stays hidden; the narrative's answer
    // below works alike.
    bool isShow = false;
    TRACED(isShow);
};
struct Req_IsShowUpgradeTip : GameRequest<eLocalProtocol::IsShowUpgradeTip, Res_IsShowUpgradeTip> {};

struct Res_IsShowNarrative : Res_LocalData {
    bool isShow = false;
    TRACED(isShow);
};
struct Req_IsShowNarrative : GameRequest<eLocalProtocol::IsShowNarrative, Res_IsShowNarrative> {};

struct Res_GetIncMaxEnergyToolTipShowCount : Res_LocalData {
    int count = 0;
    TRACED(count);
};
struct Req_GetIncMaxEnergyToolTipShowCount
    : GameRequest<eLocalProtocol::GetIncMaxEnergyToolTipShowCount, Res_GetIncMaxEnergyToolTipShowCount> {};

struct Res_SetIncMaxEnergyToolTipShowCount : Res_LocalData {};
// The request adds no field of its own, so the sender names no count here, although the matching
// Get response returns one.
struct Req_SetIncMaxEnergyToolTipShowCount
    : GameRequest<eLocalProtocol::SetIncMaxEnergyToolTipShowCount, Res_SetIncMaxEnergyToolTipShowCount> {};

} // namespace Game
