// The command listeners in the City as a new game starts there: the gameplay scene composed from its
// manifests, the player's model playing the content's clips, and the attacks of the player's weapon
// through the bound listener.

#include "commands/listeners/CommandListeners.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Humans::Enums::EStateStatus;
using Zelk::Storekeeper::ItemId;

struct ListenersCity : Support::Startup::CityScene {
    ListenersCity() {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        items = &gameplay->Resolve<ItemsContext>();
        umpire = &gameplay->Resolve<UmpireContext>();
        commands = &gameplay->Resolve<CommandContext>();
        player = game->playerEntity();
    }

    // A creature with a sheet of that health, standing in front of the player.
    GameEntity& Target(float health) {
        GameEntity& target = *game->CreateEntity();
        const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
        target.AddId(id);
        target.AddPosition(player->position().Vector + Platform::Vector3{1.0f, 0.0f, 0.0f});
        target.AddRotation(0.0f);
        UmpireEntity& sheet = *umpire->CreateEntity();
        sheet.AddId(id);
        sheet.AddHealth(health);
        return target;
    }

    // The player's pistol in hand with its two magazines, as weapon activation leaves it: the
    // pistol's animation set and the row's attack duration.
    ItemsEntity& Pistol(int main, int additional) {
        ItemsEntity& gun = *items->CreateEntity();
        gun.AddItemInstanceId(9001, ItemId("Pistol"));
        gun.AddItemId(ItemId("Pistol"));
        gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
        gun.AddWeaponMagazine(main, 8);
        gun.AddAdditionalWeaponMagazine(additional, 4);
        player->ReplaceWeaponActive(9001, ItemId("Pistol"), Ecs::Shared::EWeaponType::Ranged);
        player->ReplaceAnimationWeapon(Ecs::Games::EWeaponAnimationType::Pistol);
        player->ReplaceWeaponParameters(12.0f, 0.2f, 0.85f, 0.3f);
        return gun;
    }

    CommandEntity& AttackCommand(const GameEntity& target) {
        CommandEntity& command = *commands->CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(player->id().Value);
        command.AddTarget(target.id().Value);
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    ItemsContext* items = nullptr;
    UmpireContext* umpire = nullptr;
    CommandContext* commands = nullptr;
    GameEntity* player = nullptr;
};

TEST_F(ListenersCity, AnAutoAttackingPlayerSpendsAShotPerAttackAndAttacksAgainUntilTheTargetDies) {
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->hasAnimationPlayer()) << "the player's model plays its clips";
    auto& listener = gameplay->Resolve<Ecs::Handlers::AttackWithMagazineListener>();
    ItemsEntity& gun = Pistol(5, 2);
    GameEntity& target = Target(100.0f);
    player->isAutoAttack(true);
    CommandEntity& command = AttackCommand(target);

    listener.Enter(*player, command);
    ASSERT_EQ(command.stateStatus().Value, EStateStatus::Running);
    EXPECT_TRUE(player->isAttacks());
    EXPECT_EQ(player->attackTarget().Id, target.id().Value);
    EXPECT_EQ(gun.additionalWeaponMagazine().Value, 1);
    EXPECT_EQ(gun.weaponMagazine().Value, 5);

    // The Attack state asks the listener each frame, complete once the player's clip has ended;
    // the cooldown is over by the next clip (the attack cooldown's own system is not in the scene).
    int attacks = 1;
    int frames = 0;
    while (attacks < 4) {
        ASSERT_LT(++frames, 600) << "no repeat after " << attacks << " attacks";
        engine.loop.RunFrames(1);
        const bool complete = player->hasAnimationState() && player->animationState().Status == EStateStatus::Success;
        if (complete && player->hasCooldownAttack()) player->ReplaceCooldownAttack(0.0f, false);
        const int before = gun.weaponMagazine().Value + gun.additionalWeaponMagazine().Value;
        ASSERT_FALSE(listener.UntilComplete(*player, command, complete)) << "the Attack command goes on";
        attacks += before - (gun.weaponMagazine().Value + gun.additionalWeaponMagazine().Value);
    }
    EXPECT_EQ(gun.additionalWeaponMagazine().Value, 0);
    EXPECT_EQ(gun.weaponMagazine().Value, 3) << "the main magazine after the additional one";
    EXPECT_EQ(player->animationState().Status, EStateStatus::Running) << "the fourth clip plays";

    // Dead, the target draws no more shots.
    target.isDead(true);
    for (int i = 0; i < 120; ++i) {
        engine.loop.RunFrames(1);
        const bool complete = player->hasAnimationState() && player->animationState().Status == EStateStatus::Success;
        if (complete && player->hasCooldownAttack()) player->ReplaceCooldownAttack(0.0f, false);
        (void)listener.UntilComplete(*player, command, complete);
    }
    EXPECT_EQ(gun.weaponMagazine().Value, 3);

    listener.Exit(*player, command, true);
    EXPECT_FALSE(player->isAttacks());
    EXPECT_FALSE(player->hasCooldownAttack());
    EXPECT_EQ(player->animationState().Status, EStateStatus::Success);
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(ListenersCity, APlayerWithBothMagazinesEmptyIsToldSoAndDoesNotAttack) {
    ASSERT_NE(player, nullptr);
    auto& listener = gameplay->Resolve<Ecs::Handlers::AttackWithMagazineListener>();
    ItemsEntity& gun = Pistol(0, 0);
    CommandEntity& command = AttackCommand(Target(100.0f));

    listener.Enter(*player, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_FALSE(player->isAttacks());
    ASSERT_TRUE(player->hasSpeak());
    ASSERT_FALSE(player->speak().Messages.empty());
    EXPECT_EQ(player->speak().Messages.back().Value, "Message.NotEnoughBullets");
    EXPECT_EQ(gun.weaponMagazine().Value, 0);
}

} // namespace
