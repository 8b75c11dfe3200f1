// One fight from a crouch to the body's removal: the crouched player no hostile eye sees is in
// stealth, the enemy finder picks the nearest enemy as its target, the auto attack asks to strike
// it, the strike goes through the reaction chain to its death, and the death systems reward the
// player, ask for a save, lock the emptied corpse and remove the body before its weapon.

#include "DeathWorld.h"

#include "ai/npc/keys/EHearing.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "combat/attack/AttackHelper.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/autoattack/AutoAttackSystems.h"
#include "combat/detection/FindEnemiesProcessor.h"
#include "combat/detection/FindEnemiesVisionSystems.h"
#include "combat/reactions/AttackAlarmSystems.h"
#include "combat/reactions/DamageSystems.h"
#include "commands/keys/Plan/EActionType.h"
#include "creatures/stealth/CrouchSystems.h"
#include "creatures/stealth/PlayerAwarenessSystems.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace DeathTests {
namespace StealthKillTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureOperate;

constexpr int Near = 3;
constexpr int Far = 4;
constexpr int NearsKnife = 30;

class StealthKill : public ::testing::Test, protected DeathWorld {
protected:
    StealthKill() {
        time.BeginFrame(0.1);
        PlayerCharacter();
        GameEntity& player = Body(PlayerId, ETeam::Player);
        player.isPlayer(true);
        player.isFsm(false);
        player.isAttacks(false);
        player.ReplacePosition(Platform::Vector3{0, 0, 0});
        player.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
        player.AddLoudness(1.0f, 1.0f);
        player.AddMovementDesire({});
        player.AddNearestEnemies({});
        player.AddAttackTargetsInRadius({});
        player.AddWeaponParameters(3.0f, 3.0f, 1.0f, 1.0f);
        player.AddWeaponActive(100, Zelk::Storekeeper::ItemId("Knife"), Ecs::Shared::EWeaponType::Melee);
        items.CreateEntity()->AddItemInstanceId(100, Zelk::Storekeeper::ItemId("Knife"));
        player.isAutoAttack(true);

        Enemy(Near, {2, 0, 0}, 30.0f);
        Enemy(Far, {0, 0, 2.5f}, 30.0f);
        GameEntity& knife = Body(NearsKnife, ETeam::Mutants);
        knife.isFsm(false);
        knife.isAttacks(false);
        knife.AddParent(InstanceId(Near));
    }

    // A hostile creature with both senses, looking away from the player, and its sheet.
    void Enemy(int id, Platform::Vector3 position, float healthMaximum) {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = healthMaximum;
        sheet.ExperienceMaximum = 25;
        Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet).AddId(InstanceId(id));
        GameEntity& body = Body(id, ETeam::Mutants);
        body.ReplacePosition(position);
        body.isHostile(true);
        body.isDamageable(true);
        body.AddHostileTeams(std::vector<ETeam>{ETeam::Player});
        body.AddHearing(10.0f, Ecs::Games::EHearing::Linear, 1.0f, 1.0f);
        body.AddVision(90.0f, 10.0f, 1.0f, 1.0f);
        body.AddHearingList({});
        body.AddVisionList({});
    }

    GameEntity& Player() { return *game.playerEntity(); }
    UmpireEntity& SheetOf(int id) { return *GetEntityWithId(umpire, InstanceId(id)); }
    bool Exists(int id) { return GetEntityWithId(game, InstanceId(id)) != nullptr; }

    // The attack the auto attack asked for, as the attack state carries it out: one strike of the
    // weapon's power toward the command's target.
    CommandEntity* Request() {
        for (CommandEntity* command : GetEntitiesWithOwner(commands, InstanceId(PlayerId))) {
            if (command->hasInteractAction() && command->interactAction().Type == Plan::EActionType::Attack)
                return command;
        }
        return nullptr;
    }
    void Strike(const CommandEntity& request, float power) {
        helper.DealDamage(InstanceId(PlayerId), request.target().Id, power, 0.0f, 1.0f, 0.0f);
    }

    // One scene frame: the stance and awareness, the finder and the auto attack, the reaction chain
    // and the death systems, then every clean-up.
    void GameFrame() {
        crouch.Execute();
        stealth.Execute();
        nearest.Execute();
        vision.Execute();
        autoAttack.Execute();
        unstealth.Execute();
        damage.Execute();
        damaged.Execute();
        health.Execute();
        frame.Execute();
        attackCleanup.Cleanup();
        frame.Cleanup();
    }

    ItemsContext& items = contexts.items();
    AttackContext& attack = contexts.attack();
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{7};
    Support::Physics::TestWorld physics;
    Ecs::Combat::AttackHelper helper{umpire, attack, items, game, contexts.fsm(), contexts.fsmState(), random};
    Ecs::Combat::RegularDamage regular{umpire};
    Ecs::Combat::DamageCalculatorsProvider calculators{{{&regular}}};

    Ecs::Games::AgentCrouchSystem crouch{{game, umpire}};
    Ecs::Games::StealthCheckSystem stealth{{game}};
    Ecs::Games::PlayerNearestEnemiesSystem nearest{{game}};
    Ecs::Games::FindEnemiesProcessor finder{{game, physics.Physics(), physics.Physics().Layers()}};
    Ecs::Games::FindEnemiesVisionSystem vision{game, finder};
    Ecs::Games::PlayerAutoAttackSystem autoAttack{{game, commands, items, time}};
    Ecs::Combat::RemoveStealthFromPlayerOnAttackSystem unstealth{{game}, attack};
    Ecs::Combat::DamageSystem damage{{umpire}, attack};
    Ecs::Combat::HasBeenDamagedSystem damaged{{umpire, attack, clock, calculators, game}};
    Ecs::Umpire::HealthModificationSystem health{umpire};
    Ecs::Attack::AttackCleanupSystem attackCleanup{{attack}};
};

TEST_F(StealthKill, ACrouchedUnseenPlayerStrikesTheNearestEnemyDeadAndItsBodyGoesBeforeItsKnife) {
    Player().isCrouch(true);
    GameFrame();
    EXPECT_TRUE(Player().isStealth()) << "crouched, and no hostile eye sees the player";
    EXPECT_LT(Player().loudness().Amount, 1.0f) << "the crouch quietens the player";
    ASSERT_TRUE(Player().hasAttackTarget());
    EXPECT_EQ(Player().attackTarget().Id, InstanceId(Near)) << "the nearest of the two enemies";
    const CommandEntity* request = Request();
    ASSERT_NE(request, nullptr) << "the auto attack asks to strike its target";
    EXPECT_EQ(request->target().Id, InstanceId(Near));

    Strike(*request, 30.0f);
    GameFrame();
    EXPECT_FALSE(Player().isStealth()) << "striking gives the player away";
    EXPECT_TRUE(SheetOf(Near).isDead());
    EXPECT_TRUE(GetEntityWithId(game, InstanceId(Near))->isDead());
    EXPECT_FALSE(SheetOf(Far).isDead());
    EXPECT_EQ(Experience(SheetOf(PlayerId)), std::vector<float>{25});
    EXPECT_EQ(saves.requests, std::vector<bool>{false});
    EXPECT_EQ(attack.count(), 0);

    // The corpse the body leaves locks once its loot is taken.
    StructureEntity& corpse = *structures.CreateEntity();
    corpse.AddId(InstanceId(300));
    StorekeeperEntity& loot = *storekeeper.CreateEntity();
    loot.AddContainerType(EContainerType::Corpse);
    loot.AddOwner(InstanceId(300));
    GameFrame();
    loot.isEmpty(true);
    GameFrame();
    ASSERT_TRUE(corpse.hasOperate());
    EXPECT_NE(static_cast<std::int32_t>(corpse.operate().Type) & static_cast<std::int32_t>(EStructureOperate::Locked),
              0);

    // The body is removed (as the corpse's end does); its knife goes the frame after.
    GetEntityWithId(game, InstanceId(Near))->isDestroyed(true);
    GameFrame();
    EXPECT_FALSE(Exists(Near));
    EXPECT_TRUE(Exists(NearsKnife));
    GameFrame();
    EXPECT_FALSE(Exists(NearsKnife));
    EXPECT_TRUE(Exists(Far));
    EXPECT_EQ(saves.requests, std::vector<bool>{false}) << "one death, one save request";
}

} // namespace

} // namespace StealthKillTest
} // namespace DeathTests
