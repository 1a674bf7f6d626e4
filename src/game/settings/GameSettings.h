/*
 * Holds the game's tuning as nested structs, with defaults written here and read access through
 * const getters on GameSettings. A caller walks down to a value, as in
 * entity().hero.resurrectionTime.baseTime. The structs that belong to the asset declare
 * describe(), which names their fields for Fields, so a new field needs both a member here and a
 * name there. A few getters pick between a normal and a boss value or find a colour in a list.
 * Graphic stands apart, with neither a describe() nor a member in GameSettings.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/common/EntityEnums.h"
#include "game/common/ItemEnums.h"
#include "game/common/StageEnums.h"
#include "game/common/StatEnums.h"
#include "zelnor/settings/BaseSettings.h"
#include "zelnor/settings/SettingsAsset.h"
#include "zelnor/value/Ranges.h"

namespace Game {
using namespace Zelnor;

// The tuning that is not in the tables. Times are in seconds.
class GameSettings : public BaseGameSettings, public SettingsAsset<GameSettings> {
public:
    struct GainItemEvent {
        static void describe(Fields<GainItemEvent>& f);

        float speed = 10;
        int eventCount = 10;
        Vec2 runDelay{0.1f, 0.3f};
        bool isUnscaledTime = true;
    };

    // Has its own copy of the inherited speed, eventCount, runDelay and isUnscaledTime. Tuning
    // them for this event leaves the Bezier one as it was, while a changed default in
    // GainItemEvent reaches both.
    struct RadialGainItemEvent : GainItemEvent {
        static void describe(Fields<RadialGainItemEvent>& f);

        float radialLength = 1;
        // Length 1, pointing along negative z.
        Vec3 radialAxis{0, 0, -1};
        float radialSmoothTime = 0.1f;
        float radialMoveEndWait = 0.5f;
    };

    struct BezierGainItemEvent : GainItemEvent {
        static void describe(Fields<BezierGainItemEvent>& f);

        int randAngle = 1;
        fRange centerCurveScale{0, 5};
        fRange centerPositionRate{0.4f, 0.6f};
    };

    struct Entity {
        struct Agent {
            static void describe(Fields<Agent>& f);

            float deadDisappearTime = 1;
        };

        struct Soldier {
            static void describe(Fields<Soldier>& f);

            eSoldierAction defaultAction = eSoldierAction::Attack;
        };

        struct Hero {
            // baseTime + multiple x (wave - 1).
            struct ResurrectionTime {
                static void describe(Fields<ResurrectionTime>& f);

                // With these defaults wave 1 gives 10 + 5 x 0 = 10 seconds, and wave 4 gives 10 +
                // 5 x 3 = 25. Waves count from 1 in this formula.
                int baseTime = 10;
                int multiple = 5;
            };

            // multiple x the resurrection time.
            struct ResurrectionCost {
                static void describe(Fields<ResurrectionCost>& f);

                // With the defaults, the 25 seconds of wave 4 cost 3 x 25 = 75, so raising either
                // value of ResurrectionTime raises the cost too.
                int multiple = 3;
            };

            static void describe(Fields<Hero>& f);

            ResurrectionTime resurrectionTime;
            ResurrectionCost resurrectionCost;
        };

        struct Building {
            static void describe(Fields<Building>& f);

            float cunstrunctionAlpha = 0.3f;
        };

        static void describe(Fields<Entity>& f);

        Agent agent;
        Soldier soldier;
        Hero hero;
        Building building;
    };

    struct Battle {
        static void describe(Fields<Battle>& f);

        // -1 for no limit.
        int getMaxAttackingMeCount(bool isBoss) const {
            // With the defaults this gives 3 for a normal unit and -1 for a boss. A caller has to
            // test for -1 before comparing, since any count of attackers is already greater than
            // -1.
            return isBoss ? bossMaxAttackingMeCount : normalMaxAttackingMeCount;
        }

        int normalMaxAttackingMeCount = 3;
        int bossMaxAttackingMeCount = -1;
        int towerAutoRepairShowStage = 2;
        int incMaxEnergyToolTipShowCount = 3;
    };

    struct Lobby {
        static void describe(Fields<Lobby>& f);

        int leftMenuMaxChildCount = 5;
    };

    struct Effect {
        struct Damage {
            static void describe(Fields<Damage>& f);

            Color hitColor{1, 0, 0, 1};
            float hitTime = 0.3f;
        };

        struct CardSelect {
            static void describe(Fields<CardSelect>& f);

            float hideTime = 0.5f;
            float hideEndWaitTime = 0.3f;
            float moveToCenterSpeed = 0.5f;
            float moveToSenterEndWaitTime = 0.3f;
            float scaleDownTime = 0.3f;
            float redrawCardWaitTime = 0.5f;
        };

        static void describe(Fields<Effect>& f);

        Damage damage;
        CardSelect cardSelect;
    };

    struct Grades {
        struct Grade {
            static void describe(Fields<Grade>& f);

            eGrade type = eGrade::None;
            Color color;
        };

        static void describe(Fields<Grades>& f);

        // White when the grade is not listed.
        Color getColor(eGrade grade) const;

        // Empty until it is filled, and until then getColor() gives the fallback for every grade.
        // Order matters only when a grade appears twice, as the first entry is taken.
        std::vector<Grade> grades;
    };

    struct EntityZOrder {
        static void describe(Fields<EntityZOrder>& f);

        float tile = 0.1f;
        float road = 0;
        float character = -0.01f;
        // The same depth as towerDeploySlot, so z alone does not put one of these two in front of
        // the other.
        float building = -0.1f;
        float towerDeploySlot = -0.1f;
    };

    struct AFK {
        struct OrthographicSize {
            static void describe(Fields<OrthographicSize>& f);

            // With the defaults, 5.77 for a boss and 3.38 otherwise, so the boss size is about 1.7
            // times the normal one.
            float getSize(bool isBoss) const { return isBoss ? bossSize : normalSize; }

            float normalSize = 3.38f;
            float bossSize = 5.77f;
            float changeTime = 2;
            float smoothTime = 1;
        };

        static void describe(Fields<AFK>& f);

        OrthographicSize orthographicSize;
    };

    // What a device needs for each quality level. Not part of the asset.
    struct Graphic {
        struct AutoQuality {
            int qualityLevel = -1;
            int minApiLevel = -1;
            int minSystemMemory = -1;
            int minGraphicMemory = -1;
            float raceFarClipPlane = 2000;
        };

        // The level is a position in the list and is not compared with qualityLevel. A negative
        // level is raised to 0, so -1 gives the first entry. A level past the end makes at() throw
        // std::out_of_range, and so does any level while the list is empty. The reference points
        // into the vector and does not outlive a change of its size.
        const AutoQuality& getAutoQuality(int level) const { return autoQualities.at(std::max(level, 0)); }

        std::vector<AutoQuality> autoQualities;
    };

    struct CameraShake {
        static void describe(Fields<CameraShake>& f);

        // In frames.
        int count = 3;
        fMinMax range;
    };

    struct Common {
        struct CardTypeColor {
            static void describe(Fields<CardTypeColor>& f);

            eCardType cardType = eCardType::None;
            Color color;
        };

        static void describe(Fields<Common>& f);

        const OrderedSet<eStat>& getNotTruncationStats() const { return notTruncationStats; }
        // White when the type is not listed.
        Color getCardTypeColor(eCardType cardType) const;
        Color getCurrencyColor(bool isEnough) const { return isEnough ? enoughCurrencyColor : notEnoughCurrencyColor; }

        Color stageReadyBgColor{0.5f, 0.5f, 0.5f, 1};
        Color notEnoughCurrencyColor{1, 0, 0, 1};
        // Left at the default Color, so getCurrencyColor(true) gives that until another is set,
        // while getCurrencyColor(false) starts as opaque red.
        Color enoughCurrencyColor;
        OrderedSet<eStat> notTruncationStats;
        float toastMsgShowTime = 3;
        float selectCardWindowShowDelay = 1;
        fMinMax damageHudRandomOffsetRangeX;
        OrderedSet<eStat> showStatsInUpgradeUi;
        float showBattleResultDelay = 1;
        Color grayScaleIconColor{0.5f, 0.5f, 0.5f, 1};
        // Searched from the front by getCardTypeColor(), so a second entry for the same card type
        // has no effect.
        std::vector<CardTypeColor> cardTypeColors;
        float afkHalthHudScale = 2;
        // The languages that are not offered.
        OrderedSet<eLanguage> exceptionLanguages;
        int reviewStageId = 5;
        int successCountToShowInterstitialAd = 3;
    };

    static void describe(Fields<GameSettings>& f);

    // These getters return references to the members themselves, not copies. A caller that keeps
    // one sees later changes to the settings, and must not use it after the settings object is
    // gone.
    const RadialGainItemEvent& radialGainItemEvent() const { return m_radialGainItemEvent; }
    const BezierGainItemEvent& bezierGainItemEvent() const { return m_bezierGainItemEvent; }
    const Entity& entity() const { return m_entity; }
    const Battle& battle() const { return m_battle; }
    const Lobby& lobby() const { return m_lobby; }
    const Effect& effect() const { return m_effect; }
    const Grades& grades() const { return m_grades; }
    const EntityZOrder& entityZOrder() const { return m_entityZOrder; }
    const AFK& afk() const { return m_afk; }
    const CameraShake& cameraShake() const { return m_cameraShake; }
    const Common& common() const { return m_common; }

private:
    RadialGainItemEvent m_radialGainItemEvent;
    BezierGainItemEvent m_bezierGainItemEvent;
    Entity m_entity;
    Battle m_battle;
    Lobby m_lobby;
    Effect m_effect;
    Grades m_grades;
    EntityZOrder m_entityZOrder;
    AFK m_afk;
    CameraShake m_cameraShake;
    Common m_common;
};

} // namespace Game
