// The City chapter's content as the game ships it: a new game walked into the City finds every
// structure, action and character the chapter's steps look up, its sleeping mutants and first enemy
// quiet towards a player who has not started the chapter, the first enemy wounded by every blow of
// the player's machete, and the project holds the chapter's dialogue records, its first quest, the
// player's starting clothes and the tutor's texts.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Group.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/ILocalization.h"
#include "startup/inventory/StartingInventory.h"
#include "support/startup/CityWalkers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Umpire::ETeam;

// Every structure a step of the chapter names.
const std::vector<std::string> StructureNames = {
    "Outdoor.StartEllieTrigger",
    "Outdoor.StartElliePosition",
    "Outdoor.FirstCamera",
    "Outdoor.StartInfomWindowTrigger",
    "Outdoor.ZombieCorpse",
    "Outdoor.Gates",
    "Outdoor.EvaCamera",
    "Outdoor.EllieCamera",
    "Outdoor.EllieWaypoint1",
    "Outdoor.EllieWaypoint2",
    "Outdoor.EllieWaypoint3",
    "Outdoor.ArmyPosition",
    "Outdoor.BattleZoneGate1.1",
    "Outdoor.BattleZoneGate1.2",
    "Outdoor.BattleZoneGate2.1",
    "Outdoor.BattleZoneGate2.2",
    "Outdoor.FirstWall",
    "Outdoor.SecondWall",
    "Outdoor.KillAllFirstMutantsBlocker",
    "Outdoor.KillAllSecondMutantsBlocker",
    "Outdoor.EllieFirstKillMutantsPosition",
    "Outdoor.EvaFirstKillMutantsPosition",
    "Outdoor.ZombieSpawn1",
    "Outdoor.ZombieSpawn2",
    "Outdoor.ZombieSpawn3",
    "Helipad.Ground.Helipad_space.EllieHelicopterPosition",
    "Helipad.Ground.Helipad_space.EvaHelicopterPosition",
    "Helipad.Ground.Helipad_space.Crate_Rooms",
    "Helipad.Ground.Helipad_space.Turret",
    "Helipad.Ground.Helipad_space.ExitHelicopter",
    "Helipad.Ground.Helipad_space.Helicopter",
    "Helipad.Ground.Helipad_space.DB_1",
    "Helipad.Ground.Helipad_space.DB_2",
    "Helipad.Ground.Helipad_space.DB_3",
    "Helipad.Ground.Helipad_space.DB_4",
    "Helipad.Ground.Helipad_space.DB_5",
    "Helipad.Ground.Helipad_space.DB_6",
};

// Every structure action a step of the chapter names.
const std::vector<std::string> ActionNames = {
    "Outdoor.ZombieCorpse#PickUpFloor",
    "Outdoor.Gates#BreakingGateByCrowbar",
    "Helipad.Ground.Helipad_space.Crate_Rooms#SearchShelf",
    "Helipad.Ground.Helipad_space.Turret#Repair",
    "Helipad.Ground.Helipad_space.Turret#Turret",
};

// The records the chapter's dialogue steps open, each under its step's id.
const std::vector<std::string> DialogueRecords = {
    "CityDialogueAfterFirstKill",        "CityEvaOpenDialogueAfterOpenGate", "CityOpenDialogueAfterFollowToEllie",
    "CityOpenDialogueAfterRepairTurret", "CityDialogueAfterKillAllZombies",  "CityFinalDialogue",
};

// The id of every step of the chapter: the tutor shows "Tutorial." and the id.
const std::vector<std::string> StepIds = {
    "CitySendStartTutorialAnalytics",
    "CityCreateFirstQuest",
    "CityGoToEllieHoldJoystick",
    "CityPlayerEnterInFirstTrigger",
    "CityEllieMoveToStartPoint",
    "CityGoToEllie",
    "CityActivateFirstCamera",
    "CityPauseFirstDialogueWithEllie",
    "CityWaitCloseDialogue",
    "CityTakeWeapon",
    "CityShowStealthAttackInfoWaitEnterTrigger",
    "CityShowStealthAttackInfoMessage",
    "CityOpenHud",
    "CitySelectCrouch",
    "CityGoToEnemy",
    "CitySelectWeapon",
    "CityKillFirstEnemy",
    "CityDialogueAfterFirstKill",
    "CityGotoGateWaitJoystick",
    "CityGotoGate",
    "CityOpenGate",
    "CityKillGate",
    "CityLockExperience",
    "CityEvaMoveToPoint",
    "CityActivateGateCamera",
    "CityEvaOpenDialogueAfterOpenGate",
    "CityWaitCloseDialogue2",
    "CityEvaFollowToPlayer",
    "CityEllieMoveToPoint",
    "CityActivateEllieCamera",
    "CityFollowToEllie",
    "CityEllieMoveToPoint2",
    "CityFollowToEllie2",
    "CitySleepingNpcGroupChangeTeam1",
    "CityKillAllSleepingMutants1",
    "CityEllieMoveToPoint3",
    "CityFollowToEllie3",
    "CitySleepingNpcGroupChangeTeam2",
    "CityKillAllSleepingMutants2",
    "CityEllieMoveToPoint4",
    "CityFollowToEllie4",
    "CityOpenDialogueAfterFollowToEllie",
    "CityWaitCloseDialogue3",
    "CityEllieMoveToHelicopter",
    "CityEvaMoveToHelicopter",
    "CityFindNearestToolsHolder",
    "CityOpenNearestToolsHolder",
    "CityPickUpAllToolsHolder",
    "CityWaitJoystick2",
    "CityGoToTurret",
    "CityUseTurret",
    "CityRepairTurret",
    "CityOpenDialogueAfterRepairTurret",
    "CityWaitJoystick3",
    "CityGoToTurret2",
    "CityUseTurret2",
    "CityDisableRain",
    "CitySpawnZombies1",
    "CityMakeAggressiveZombies1",
    "CityTapTurretAttack",
    "CityKillAllZombies1",
    "CitySpawnZombies2",
    "CityMakeAggressiveZombies2",
    "CityKillAllZombies2",
    "CitySpawnZombies3",
    "CityMakeAggressiveZombies3",
    "CityKillAllZombies3",
    "CityEllieMoveToCafe",
    "CityAutoExitTurret",
    "CityDialogueAfterKillAllZombies",
    "CityEnableExit",
    "CityGoToExit",
    "CityFinalDialogue",
    "CityOpenComics",
    "RemoveStartingItems",
};

const std::vector<std::string> SleepingGroups = {"OutdoorFight1", "OutdoorFight1_1", "OutdoorFight2"};

// A new game walked into the City, its first frames played so that its creatures stand.
struct ContentCity final : Support::Startup::CityScene {
    ContentCity() {
        Support::Startup::LoadShippedCityPresets(plans.at("City"));
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        game = &gameplay->Resolve<GameContext>();
        structures = &gameplay->Resolve<StructureContext>();
        actions = &gameplay->Resolve<ActionsContext>();
        for (int frame = 0; frame < 300 && !SleepersStand(); ++frame) engine.loop.RunFrames(1);
    }

    bool SleepersStand() {
        return std::all_of(SleepingGroups.begin(), SleepingGroups.end(), [this](const std::string& group) {
            return !GetEntitiesWithSpawnGroup(*game, group).Empty();
        });
    }

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    StructureContext* structures = nullptr;
    ActionsContext* actions = nullptr;

    void TestBody() override {}
};

bool IsHostileTo(const GameEntity& creature, ETeam team) {
    if (!creature.hasHostileTeams()) return false;
    const auto& hostile = creature.hostileTeams().List;
    return std::find(hostile.begin(), hostile.end(), team) != hostile.end();
}

TEST(CityContent, EveryStructureAndActionTheStepsNameStandsInTheShippedCity) {
    ContentCity city;
    ASSERT_NE(city.gameplay, nullptr);
    for (const std::string& name : StructureNames)
        EXPECT_NE(GetEntityWithName(*city.structures, name), nullptr) << "no structure " << name;
    for (const std::string& name : ActionNames)
        EXPECT_NE(GetEntityWithName(*city.actions, name), nullptr) << "no action " << name;

    // The walls and blockers switch by their signal, all of them at rest in a City whose chapter has
    // not started; the zombie spawners wait locked on theirs.
    for (const char* name : {"Outdoor.FirstWall", "Outdoor.SecondWall", "Outdoor.KillAllFirstMutantsBlocker",
                             "Outdoor.KillAllSecondMutantsBlocker", "Outdoor.ZombieSpawn1", "Outdoor.ZombieSpawn2",
                             "Outdoor.ZombieSpawn3"}) {
        const StructureEntity* switched = GetEntityWithName(*city.structures, name);
        ASSERT_NE(switched, nullptr) << name;
        ASSERT_TRUE(switched->hasSignal()) << name;
        EXPECT_FALSE(switched->signal().IsActive()) << name;
    }
    for (const char* name : {"Outdoor.ZombieSpawn1", "Outdoor.ZombieSpawn2", "Outdoor.ZombieSpawn3"})
        EXPECT_TRUE(GetEntityWithName(*city.structures, name)->isLockSpawnNpc()) << name;

    // The turret is the City's turret station, not built yet.
    const StructureEntity* turret = GetEntityWithName(*city.structures, "Helipad.Ground.Helipad_space.Turret");
    ASSERT_TRUE(turret->hasStation());
    EXPECT_EQ(turret->station().Id.Value(), "Station.Turret");
    EXPECT_FALSE(turret->isBuilt());
}

TEST(CityContent, TheFirstEnemyAndTheSleepingMutantsStandQuietTowardsAPlayerOutsideTheChapter) {
    ContentCity city;
    ASSERT_NE(city.gameplay, nullptr);
    ASSERT_EQ(GetEntitiesWithNpc(*city.game, Ecs::Npc::NpcId("CrazyTutorial")).Count(), 1);

    for (const std::string& group : SleepingGroups) {
        const auto& sleepers = GetEntitiesWithSpawnGroup(*city.game, group);
        ASSERT_FALSE(sleepers.Empty()) << group;
        for (const GameEntity* sleeper : sleepers) {
            EXPECT_FALSE(IsHostileTo(*sleeper, ETeam::Player)) << group;
            EXPECT_FALSE(IsHostileTo(*sleeper, ETeam::Survivors)) << group;
        }
    }

    // The loop's own walker and its way out stay as they were: the street's exit is the nearest.
    EXPECT_FALSE(GetEntitiesWithNpc(*city.game, Ecs::Npc::NpcId("Npc.Mutant")).Empty());
    EXPECT_NE(GetEntityWithName(*city.structures, "Outdoor.ToMap"), nullptr);
}

// Counts the entities a group takes up that pass a test, for as long as it lives: the handler holds
// the test's locals, so it is unsubscribed however the test ends.
template <typename TEntity>
class Counting {
public:
    Counting(Platform::Ecs::Group<TEntity>& group, std::function<bool(TEntity&)> counts)
        : _event(group.OnEntityAdded),
          _token(_event.Subscribe([this, counts = std::move(counts)](auto&, Platform::Ecs::Entity* entity, int, auto*) {
              if (counts(*static_cast<TEntity*>(entity))) ++Count;
          })) {}
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
    ~Counting() { (void)_event.Unsubscribe(_token); }

    int Count = 0;

private:
    Platform::Ecs::GroupBase::ChangeEvent& _event;
    Platform::Ecs::GroupBase::ChangeEvent::Token _token;
};

// The attack button held in front of the first enemy: the player's own rule takes it as the target
// and the machete a new game starts with strikes until it falls, every blow a wound. An enemy on a
// team the player's blows pass over is taken as the target all the same (it is hostile to the
// player), and its first blows are lost: only once it has struck the player is its team the
// player's enemy too.
TEST(CityContent, EveryBlowOfTheMacheteANewGameHoldsWoundsTheFirstEnemyUntilItFalls) {
    ContentCity city;
    ASSERT_NE(city.gameplay, nullptr);
    GameEntity* player = city.game->playerEntity();
    ASSERT_NE(player, nullptr);
    const auto& enemies = GetEntitiesWithNpc(*city.game, Ecs::Npc::NpcId("CrazyTutorial"));
    ASSERT_EQ(enemies.Count(), 1);
    const GameEntity& enemy = **enemies.begin();
    const InstanceId self = player->id().Value;
    const InstanceId id = enemy.id().Value;

    ASSERT_TRUE(player->hasWeaponActive());
    const auto* machete =
        GetEntityWithItemInstanceId(city.gameplay->Resolve<ItemsContext>(), player->weaponActive().Id);
    ASSERT_NE(machete, nullptr);
    ASSERT_EQ(machete->itemId().Id.Value(), "Weapon.Machete");

    CombatContext& combat = city.gameplay->Resolve<CombatContext>();
    AttackContext& attacks = city.gameplay->Resolve<AttackContext>();
    // The blows: the player's hit requests (taken up before their target is written; the enemy is the
    // only one in reach). The wounds: the player's attacks on the enemy.
    Counting<CombatEntity> blows(combat.GetGroup(CombatMatcher::Projectile()), [&](CombatEntity& made) {
        return made.hasEffectType() && made.effectType().Value == Ecs::Combat::ECombatEffectType::Projectile &&
               made.owner().Id == self;
    });
    Counting<AttackEntity> wounds(attacks.GetGroup(AttackMatcher::Target()), [&](AttackEntity& made) {
        return made.applicator().Id == self && made.target().Id == id;
    });

    // In front of it (it faces -x), within the machete's reach and facing it: blows struck face to
    // face, which no finisher from behind decides.
    ASSERT_EQ(enemy.rotation().Angle, 270.0f);
    player->ReplacePosition(enemy.position().Vector + Platform::Vector3{-0.7f, 0.0f, 0.0f});
    player->ReplaceRotation(90.0f);
    player->isAutoAttack(true);
    const auto standing = [&] {
        const GameEntity* found = GetEntityWithId(*city.game, id);
        return found != nullptr && !found->isDead();
    };
    for (int frame = 0; frame < 600 && standing(); ++frame) city.engine.loop.RunFrames(1);
    EXPECT_FALSE(standing()) << "the first enemy still stands after 10 s of the attack button";
    EXPECT_GT(blows.Count, 0);
    EXPECT_EQ(wounds.Count, blows.Count) << "blows of the player's that passed over the first enemy";
}

TEST(CityContent, TheDialogueRecordsTheQuestTheStartingClothesAndTheTutorsTextsLoad) {
    ContentCity city;
    ASSERT_NE(city.gameplay, nullptr);
    Platform::Di::Container& project = city.Project();

    const auto& dialogs = city.gameplay->Resolve<Dialogs::DialogsDatabase>();
    for (const std::string& record : DialogueRecords) EXPECT_NO_THROW(dialogs.GetDialog(record)) << record;

    const auto& quests = city.gameplay->Resolve<Ecs::Quests::QuestsDatabase>();
    EXPECT_NE(quests.Find(Ecs::Quests::QuestId("Quest.0.1")), nullptr);

    // The player's first Cloth entry holds the jeans the chapter lets the player keep.
    const auto& starting = project.Resolve<Ecs::Databases::IStartingInventory>();
    ASSERT_TRUE(starting.Has("Player"));
    const auto& entries = starting.Get("Player");
    const auto cloth = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.Container == Ecs::Storekeeper::EContainerType::Cloth;
    });
    ASSERT_NE(cloth, entries.end());
    EXPECT_TRUE(std::any_of(cloth->Ingredients.begin(), cloth->Ingredients.end(),
                            [](const auto& ingredient) { return ingredient.Item.Value() == "Cloth.Trousers.Jeans"; }));
    EXPECT_GT(cloth->Ingredients.size(), 1u);

    const auto& texts = project.Resolve<Zelk::Localization::ILocalization>();
    for (const std::string& id : StepIds) EXPECT_TRUE(texts.Find("Tutorial." + id).IsFound()) << id;
    EXPECT_TRUE(texts.Find("Message.CanStealthAttack").IsFound());
}

} // namespace
