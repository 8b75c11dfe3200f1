// The weapon state machine in the City as a new game starts there: the gameplay scene composed
// from its manifests and the player's model playing the content's clips.

#include "combat/weapons/IWeaponState.h"
#include "combat/weapons/WeaponAnimations.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

namespace {

using Ecs::Shared::EWeaponType;
using Zelk::Storekeeper::ItemId;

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

    // The fists come into the hand through the machine's change of state.
    const auto& weapons = gameplay->Resolve<::Storekeeper::Weapons::IWeaponDatabase>();
    ItemsEntity& fists = *items.CreateEntity();
    fists.AddItemInstanceId(9100, ItemId("Weapon.Fists"));
    fists.AddItemId(ItemId("Weapon.Fists"));
    fists.AddWeapon(weapons.Get(ItemId("Weapon.Fists")));
    player->ReplaceWeaponNext(9100, ItemId("Weapon.Fists"), EWeaponType::Fists);
    player->ReplaceNextAnimationWeaponState(EWeaponType::Fists);
    engine.loop.RunFrames(2);
    ASSERT_TRUE(player->hasWeaponActive());
    ASSERT_EQ(player->weaponActive().Id.Id, 9100);

    int requests = 0;
    (void)combat.GetGroup(CombatMatcher::Projectile()).OnEntityAdded.Subscribe([&](auto&, auto*, int, auto*) {
        ++requests;
    });

    // Two punches at a target, each clip with its one "Contact".
    GameEntity& target = *game.CreateEntity();
    target.AddId(Gaming::InstanceIdGenerator::GetNext());
    for (int punch = 1; punch <= 2; ++punch) {
        player->isAttacks(true);
        player->ReplaceAttackTarget(target.id().Value);
        Ecs::Games::GameContextExtensions::SetAnimationClip(*player, "Attack",
                                                            gameplay->Resolve<Ecs::Games::Weapons::IWeaponAnimations>()
                                                                .Get(Ecs::Games::EWeaponAnimationType::Fists)
                                                                ->Attack.front(),
                                                            static_cast<float>(engine.time.RealtimeSinceStartup()));
        engine.loop.RunFrames(60);
        EXPECT_EQ(requests, punch);
    }
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
