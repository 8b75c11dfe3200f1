// The weapon state machine in the City as a new game starts there: the gameplay scene composed
// from its manifests and the player's model playing the content's clips.

#include "combat/weapons/IWeaponState.h"
#include "combat/weapons/WeaponAnimations.h"
#include "combat/weapons/WeaponModels.h"
#include "combat/weapons/WeaponsBehaviour.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/engine/WorldPose.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

using Ecs::Shared::EWeaponType;

struct WeaponCity : Support::Startup::CityScene {};

TEST_F(WeaponCity, ThePlayersPunchMakesOneProjectileRequestPerContactThroughItsWeaponState) {
    Platform::Di::Container* gameplay = EnterCity();
    ASSERT_NE(gameplay, nullptr);
    engine.loop.RunFrames(3);
    GameContext& game = gameplay->Resolve<GameContext>();
    ItemsContext& items = gameplay->Resolve<ItemsContext>();
    CombatContext& combat = gameplay->Resolve<CombatContext>();
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->hasAnimationPlayer());

    // The player's own fists, made with its containers, come into the hand through the machine's
    // change of state.
    const StorekeeperEntity& fistsCell = Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(
        gameplay->Resolve<StorekeeperContext>(), player->id().Value, Ecs::Storekeeper::EContainerType::Fists);
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(fistsCell);
    ASSERT_EQ(cells.size(), 1u);
    const Zelk::Storekeeper::ItemInstanceId fists = cells.front()->Item();
    ASSERT_NE(GetEntityWithItemInstanceId(items, fists), nullptr);
    player->ReplaceWeaponNext(fists.Id, fists.Target, EWeaponType::Fists);
    player->ReplaceNextAnimationWeaponState(EWeaponType::Fists);
    engine.loop.RunFrames(2);
    ASSERT_TRUE(player->hasWeaponActive());
    ASSERT_EQ(player->weaponActive().Id, fists);

    // Projectile requests only: the effects made of a request carry its Projectile as well.
    struct Request {
        InstanceId owner;
        Zelk::Storekeeper::ItemInstanceId item;
        bool playerProperty;
    };
    std::vector<Request> requests;
    auto& joined = combat.GetGroup(CombatMatcher::Projectile()).OnEntityAdded;
    const auto subscription = joined.Subscribe([&](auto&, Platform::Ecs::Entity* entity, int, auto*) {
        auto& made = *static_cast<CombatEntity*>(entity);
        if (!made.hasEffectType() || made.effectType().Value != Ecs::Combat::ECombatEffectType::Projectile) return;
        requests.push_back({made.owner().Id, made.itemInstanceId().Value, made.isPlayerProperty()});
    });
    // Off again however the test ends: the handler holds the test's locals.
    struct Listening {
        decltype(joined)& event;
        decltype(subscription) token;
        ~Listening() { (void)event.Unsubscribe(token); }
    } listening{joined, subscription};

    // Two punches at a creature in front, each clip with its one "Contact".
    GameEntity& target = *game.CreateEntity();
    target.AddId(Gaming::InstanceIdGenerator::GetNext());
    target.AddPosition(player->position().Vector + Platform::Vector3{0.5f, 0.0f, 0.0f});
    target.AddRotation(0.0f);
    // An enemy of the player's within the fists' reach, so the enemy finder keeps it as the target.
    target.AddTeam(Ecs::Umpire::ETeam::Mutants);
    target.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
    const auto& clip = gameplay->Resolve<Ecs::Games::Weapons::IWeaponAnimations>()
                           .Get(Ecs::Games::EWeaponAnimationType::Fists)
                           ->Attack.front();
    for (std::size_t punch = 1; punch <= 2; ++punch) {
        SCOPED_TRACE(punch);
        player->isAttacks(true);
        player->ReplaceAttackTarget(target.id().Value);
        Ecs::Games::GameContextExtensions::SetAnimationClip(*player, "Attack", clip,
                                                            static_cast<float>(engine.time.RealtimeSinceStartup()));
        engine.loop.RunFrames(60);
        ASSERT_EQ(requests.size(), punch);
        EXPECT_EQ(requests.back().owner, player->id().Value);
        EXPECT_EQ(requests.back().item, fists);
        EXPECT_TRUE(requests.back().playerProperty);
    }
    // The fists are still whole after the punches.
    const ItemsEntity* hand = GetEntityWithItemInstanceId(items, fists);
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->isBroken());
    EXPECT_FALSE(hand->isDestroyed());
    EXPECT_EQ(containers.ExitCode(), 0);
}

// Runs frames until the player holds that item, at most 30; whether it does.
bool RunUntilInHand(Support::Startup::CityScene& city, const GameEntity& player,
                    const Zelk::Storekeeper::ItemInstanceId& item) {
    for (int frame = 0; frame < 30; ++frame) {
        city.engine.loop.RunFrames(1);
        if (player.hasWeaponActive() && player.weaponActive().Id == item && !player.hasActivateWeapon() &&
            !player.hasWeaponNext())
            return true;
    }
    return false;
}

TEST_F(WeaponCity, ThePlayersSwitchFromFistsToItsMacheteLoadsItsModelAndShowsItThroughTheStateMachine) {
    Platform::Di::Container* gameplay = EnterCity();
    ASSERT_NE(gameplay, nullptr);
    engine.loop.RunFrames(3);
    GameContext& game = gameplay->Resolve<GameContext>();
    StorekeeperContext& storekeeper = gameplay->Resolve<StorekeeperContext>();
    auto& weapons = gameplay->Resolve<Ecs::Games::Weapons::IWeaponChangeHelper>();
    GameEntity* player = game.playerEntity();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->hasWeapons()) << "the player's view loads its models as it takes them up";
    const InstanceId id = player->id().Value;
    using Ecs::Storekeeper::EContainerType;
    using Ecs::Storekeeper::StorekeeperContextExtension;

    const auto fistsCells = Zelk::Storekeeper::ContainerCells::Visible(
        StorekeeperContextExtension::GetContainer(storekeeper, id, EContainerType::Fists));
    ASSERT_EQ(fistsCells.size(), 1u);
    ASSERT_NE(fistsCells.front(), nullptr);
    const auto fists = fistsCells.front()->Item();
    weapons.SwitchToOther(*player, EWeaponType::Fists);
    ASSERT_TRUE(RunUntilInHand(*this, *player, fists));

    // The machete a new game starts with in the melee weapon's cell, then in hand.
    const auto meleeCells = Zelk::Storekeeper::ContainerCells::Visible(
        StorekeeperContextExtension::GetContainer(storekeeper, id, EContainerType::MeleeWeapon));
    ASSERT_EQ(meleeCells.size(), 1u);
    const auto machete = meleeCells.front()->Item();
    ASSERT_EQ(machete.Target, Zelk::Storekeeper::ItemId("Weapon.Machete"));
    EXPECT_TRUE(weapons.Has(*player, EWeaponType::Melee));
    weapons.SwitchToOther(*player, EWeaponType::Melee);
    ASSERT_TRUE(RunUntilInHand(*this, *player, machete));

    EXPECT_EQ(player->weaponActive().Type, EWeaponType::Melee);
    EXPECT_EQ(player->animationWeaponState().Current, EWeaponType::Melee);
    EXPECT_EQ(player->animationWeapon().Current, Ecs::Games::EWeaponAnimationType::Blade);
    const auto* macheteModel = player->weapons().Database.Find("Weapon.Machete");
    const auto* fistsModel = player->weapons().Database.Find("Weapon.Fists");
    ASSERT_NE(macheteModel, nullptr);
    ASSERT_NE(fistsModel, nullptr);
    // Neither is a firearm: both are blades.
    auto* shown = dynamic_cast<Ecs::Games::Weapons::BladeWeaponBehaviour*>(macheteModel->Get());
    auto* hidden = dynamic_cast<Ecs::Games::Weapons::BladeWeaponBehaviour*>(fistsModel->Get());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(shown->Owner().ActiveSelf());
    EXPECT_FALSE(hidden->Owner().ActiveSelf());
    Platform::Engine::SceneObject& view = player->behaviour().Component.Get()->Owner();
    EXPECT_EQ(shown->Owner().Parent(), &view);
    EXPECT_EQ(shown->Owner().Layer(), view.Layer());

    // The player's human model has its hands: the machete's grip is placed in the right one, here by
    // hand, as this scene's player animates without a frame loop of its own.
    player->ReplaceRotation(player->rotation().Angle + 90.0f);
    engine.loop.RunFrames(3);
    auto* handling = view.GetBehaviourInChildren<Ecs::Games::Weapons::WeaponHandlingBehaviour>(true);
    ASSERT_NE(handling, nullptr);
    ASSERT_NE(handling->Left.Get(), nullptr);
    EXPECT_TRUE(handling->Left.Get()->IsLeft);
    handling->Place();
    const Ecs::Games::Weapons::WeaponHandleBehaviour* handle = shown->_handle.Get();
    ASSERT_NE(handle, nullptr);
    const Platform::Engine::SceneObject* grip = handle->RightHandHandle.Get();
    ASSERT_NE(grip, nullptr);
    const Platform::Engine::SceneObject* hand = nullptr;
    for (const auto* point : view.GetBehavioursInChildren<Ecs::Games::Weapons::HandPointBehaviour>(true)) {
        if (!point->IsLeft) hand = &point->Owner();
    }
    ASSERT_NE(hand, nullptr);
    const Platform::Vector3 held = Platform::Engine::PoseOf(*grip).position;
    const Platform::Vector3 palm = Platform::Engine::PoseOf(*hand).position;
    EXPECT_LT((held - palm).Magnitude(), 1e-4f);
    EXPECT_GT(held.y - Platform::Engine::PoseOf(view).position.y, 1.0f) << "held at the hand's height, not the feet";
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
