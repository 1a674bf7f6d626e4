/*
 * Holds the values that change the game's behaviour for debugging, with one struct for each area
 * of the game. The groups are private members with read-only accessors, so game code asks for a
 * group and then reads its field. Plain numbers start at 0, which overrides nothing, and sets and
 * lists start empty. Each struct declares a describe() that names its fields to Fields, so a new
 * field needs a default here and a pair there.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/common/EntityEnums.h"
#include "game/common/ItemEnums.h"
#include "game/common/ProgressEnums.h"
#include "game/common/StageEnums.h"
#include "game/common/StatEnums.h"
#include "zelnor/settings/BaseSettings.h"
#include "zelnor/settings/SettingsAsset.h"

namespace Game {
using namespace Zelnor;

// Switches that act only while isDebug is set. A number overrides the game's own when it is above 0.
class DebugSettings : public BaseDebugSettings, public SettingsAsset<DebugSettings> {
public:
    // Amounts and ids are text here, unlike the numbers in the other groups, so code that uses
    // them has to convert them first. The defaults read as zero.
    struct EditorValues {
        static void describe(Fields<EditorValues>& f);

        eCurrency addCurrencyType = eCurrency::Mineral;
        std::string addCurrencyValue = "0";
        std::string addItemId = "0";
        std::string addItemValue = "0";
        std::string addSeasonPassExp = "0";
        eEntity deadEntityType = eEntity::None;
    };

    struct DefaultValue {
        static void describe(Fields<DefaultValue>& f);

        std::int64_t gem = 0;
        std::int64_t gold = 0;
        std::int64_t mineral = 0;
    };

    struct Account {
        static void describe(Fields<Account>& f);

        int level = 0;
    };

    // A switch with a colour of its own, so that drawings shown together can be told apart.
    struct Gizmo {
        static void describe(Fields<Gizmo>& f);

        bool isShow = false;
        Color color;
    };

    // The members are named like switches but are Gizmo objects: the switch is
    // entity().isShowRadius.isShow, not isShowRadius itself.
    struct Entity {
        static void describe(Fields<Entity>& f);

        Gizmo isShowQuadTreeLeafNode;
        Gizmo isShowAttackRange;
        Gizmo isShowEnemySearchRange;
        Gizmo isShowAttackingTarget;
        Gizmo isShowAttackingMe;
        Gizmo isShowGoalAlias;
        Gizmo isShowRadius;
        Gizmo isShowSkillAttackRange;
        Gizmo isShowAreaSkillAreaRange;
    };

    struct Battle {
        static void describe(Fields<Battle>& f);

        // Answers from the set alone, without looking at isDebug. The set starts empty, which
        // gives false for each stat.
        bool isAlwaysRunTrigger(eStat stat) const { return alwaysRunTriggerStats.contains(stat); }

        OrderedSet<eEntity> invicibleEntities;
        // Starts on, unlike the switches in Gizmo, Item and Mission, so here false is the value
        // that departs from the default.
        bool isSpawnMonster = true;
        int spawnMonsterId = 0;
        int constructionTime = 0;
        OrderedSet<eStat> alwaysRunTriggerStats;
    };

    struct Card {
        static void describe(Fields<Card>& f);

        std::vector<int> cardPoolIds;
    };

    struct Stage {
        static void describe(Fields<Stage>& f);

        int lastClearStageId = 0;
        eStageDifficulty lastClearDifficulty = eStageDifficulty::None;
    };

    struct Item {
        static void describe(Fields<Item>& f);

        bool isGetAllEquipment = false;
    };

    struct Mission {
        static void describe(Fields<Mission>& f);

        bool isAllClear = false;
    };

    struct Attendance {
        static void describe(Fields<Attendance>& f);

        int lastReceiveDay = 0;
    };

    struct Shop {
        static void describe(Fields<Shop>& f);

        int packageShopLimitSecond = 0;
    };

    struct AFK {
        static void describe(Fields<AFK>& f);

        int startRound = 0;
        int monsterId = 0;
    };

    struct Tutorial {
        static void describe(Fields<Tutorial>& f);

        bool isActive = true;
        std::vector<eTutorialId> completeIds;
    };

    struct Common {
        static void describe(Fields<Common>& f);

        // A lookup that does not look at isDebug, as in isAlwaysRunTrigger(). False says only that
        // the type is not in this set, not that the content is locked for the player.
        bool isOpenUnlockContentType(eUnlockContentType type) const { return openUnlockContentTypes.contains(type); }

        OrderedSet<eUnlockContentType> openUnlockContentTypes;
    };

    static void describe(Fields<DebugSettings>& f);

    // The accessors return references into this object, so a reference that is kept shows later
    // changes to the settings and is valid only as long as the object lives.
    const EditorValues& editorValues() const { return m_editorValues; }
    const DefaultValue& defaultValue() const { return m_defaultValue; }
    const Account& account() const { return m_account; }
    const Entity& entity() const { return m_entity; }
    const Battle& battle() const { return m_battle; }
    const Card& card() const { return m_card; }
    const Stage& stage() const { return m_stage; }
    const Item& item() const { return m_item; }
    const Mission& mission() const { return m_mission; }
    const Attendance& attendance() const { return m_attendance; }
    const Shop& shop() const { return m_shop; }
    const AFK& afk() const { return m_afk; }
    const Tutorial& tutorial() const { return m_tutorial; }
    const Common& common() const { return m_common; }

private:
    EditorValues m_editorValues;
    DefaultValue m_defaultValue;
    Account m_account;
    Entity m_entity;
    Battle m_battle;
    Card m_card;
    Stage m_stage;
    Item m_item;
    Mission m_mission;
    Attendance m_attendance;
    Shop m_shop;
    AFK m_afk;
    Tutorial m_tutorial;
    Common m_common;
};

} // namespace Game
