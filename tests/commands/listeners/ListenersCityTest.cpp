// The command listeners in the City as a new game starts there: the gameplay scene composed from its
// manifests, the player's model playing the content's clips, the attacks of the player's weapon and
// the unlocking of the City's locked mailbox with a picklock, through the bound listeners.

#include "commands/keys/Plan/EActionType.h"
#include "commands/listeners/CommandListeners.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "support/items/FakeItems.h"
#include "support/startup/CityScene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Ecs::Humans::Enums::EStateStatus;
using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureOperate;
using Zelk::Storekeeper::ItemId;

// Puts listeners resolved from the real gameplay container to work on hand-made commands,
// bypassing the planners. If the City cannot be entered the pointers stay null, so each test first
// asserts the player before using anything else.
struct ListenersCity : Support::Startup::CityScene {
    ListenersCity() {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        // A few frames run before the contexts are resolved and the player is looked up, and the
        // player can still be null afterwards.
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        items = &gameplay->Resolve<ItemsContext>();
        umpire = &gameplay->Resolve<UmpireContext>();
        commands = &gameplay->Resolve<CommandContext>();
        player = game->playerEntity();
    }

    // A creature with a sheet of that health, standing in front of the player.
    GameEntity& Target(float health) {
        // The creature and its health sheet live in different contexts and are tied together by
        // carrying the same id.
        GameEntity& target = *game->CreateEntity();
        const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
        target.AddId(id);
        // An enemy of the player's within the weapon's reach, so the enemy finder keeps it as the
        // player's target.
        const float reach = player->hasWeaponParameters() ? player->weaponParameters().DamageRange : 1.0f;
        // Half the reach keeps the target inside it; without weapon parameters the reach counts as
        // 1, giving a distance of 0.5. Call Pistol before Target, so that the distance comes from
        // the pistol's parameters.
        target.AddPosition(player->position().Vector + Platform::Vector3{0.5f * reach, 0.0f, 0.0f});
        target.AddRotation(0.0f);
        target.AddTeam(Ecs::Umpire::ETeam::Mutants);
        target.AddHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
        UmpireEntity& sheet = *umpire->CreateEntity();
        sheet.AddId(id);
        sheet.AddHealth(health);
        return target;
    }

    // The player's pistol in hand with its two magazines, as weapon activation leaves it: the
    // pistol's animation set and the row's attack duration.
    ItemsEntity& Pistol(int main, int additional) {
        // The gun is created straight in the items context, without passing through the inventory.
        // The instance id 9001 must be the same on the gun and in the player's active weapon, as
        // that is what links them; being fixed, it allows one such gun per test.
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

    // A command made by hand, outside any batch. It starts as Running so that a Failure seen after
    // Enter can only have been set after its creation.
    CommandEntity& AttackCommand(const GameEntity& target) {
        CommandEntity& command = *commands->CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(player->id().Value);
        command.AddTarget(target.id().Value);
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    // Borrowed from the scene's container, not owned; the fixture must not delete them.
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
    // Seven shots in all, two of them in the additional magazine. Enter fires the first from
    // there, leaving 1 and 5; the second empties it, and the third and fourth take the main one
    // from 5 to 3.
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
    // the test ends each attack cooldown at once, so one clip follows the other.
    int attacks = 1;
    int frames = 0;
    while (attacks < 4) {
        // The limit turns an attack that does not repeat into a failure instead of an endless
        // loop.
        ASSERT_LT(++frames, 600) << "no repeat after " << attacks << " attacks";
        engine.loop.RunFrames(1);
        const bool complete = player->hasAnimationState() && player->animationState().Status == EStateStatus::Success;
        if (complete && player->hasCooldownAttack()) player->ReplaceCooldownAttack(0.0f, false);
        // Both magazines are summed right before the listener is asked, so the difference counts
        // the shots of that call whichever magazine they came from.
        const int before = gun.weaponMagazine().Value + gun.additionalWeaponMagazine().Value;
        ASSERT_FALSE(listener.UntilComplete(*player, command, complete)) << "the Attack command goes on";
        attacks += before - (gun.weaponMagazine().Value + gun.additionalWeaponMagazine().Value);
    }
    EXPECT_EQ(gun.additionalWeaponMagazine().Value, 0);
    EXPECT_EQ(gun.weaponMagazine().Value, 3) << "the main magazine after the additional one";
    EXPECT_EQ(player->animationState().Status, EStateStatus::Running) << "the fourth clip plays";

    // Dead, the target draws no more shots.
    target.isDead(true);
    // The result is ignored here, since whether the command ends is not what is checked; what
    // matters is that the main magazine stays at 3 through 120 further frames.
    for (int i = 0; i < 120; ++i) {
        engine.loop.RunFrames(1);
        const bool complete = player->hasAnimationState() && player->animationState().Status == EStateStatus::Success;
        if (complete && player->hasCooldownAttack()) player->ReplaceCooldownAttack(0.0f, false);
        (void)listener.UntilComplete(*player, command, complete);
    }
    EXPECT_EQ(gun.weaponMagazine().Value, 3);

    // Exit has to undo what attacking left on the player: the attack mark, the cooldown and a clip
    // that might still be running.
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
    // The target is alive and in reach, so the empty magazines are what is left to stop the
    // attack.
    CommandEntity& command = AttackCommand(Target(100.0f));

    listener.Enter(*player, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_FALSE(player->isAttacks());
    ASSERT_TRUE(player->hasSpeak());
    // Asserted, not expected, because back() on an empty list is undefined.
    ASSERT_FALSE(player->speak().Messages.empty());
    EXPECT_EQ(player->speak().Messages.back().Value, "Message.NotEnoughBullets");
    EXPECT_EQ(gun.weaponMagazine().Value, 0);
}

// The City's mailbox is locked by default; its set offers picking the lock with a picklock, for a
// durability price, before the search.
struct UnlockCity : ListenersCity {
    // The base constructor returning early does not stop this one, so the missing container has to
    // be checked again. The two lookups by name can also give null, which the tests assert before
    // use.
    UnlockCity() {
        if (gameplay == nullptr) return;
        structures = &gameplay->Resolve<StructureContext>();
        actions = &gameplay->Resolve<ActionsContext>();
        storekeeper = &gameplay->Resolve<StorekeeperContext>();
        mailbox = GetEntityWithName(*structures, "Outdoor.Mailbox");
        pick = GetEntityWithName(*actions, "Outdoor.Mailbox#UnblockByPicklock");
    }

    // A fresh picklock given to the player as any found item is: into the first container with room.
    ItemsEntity& GivePicklock() {
        // Goes through the inventory so that the tool lands in a container as well as in the items
        // context. Problems are thrown because GoogleTest's ASSERT macros cannot be used in a
        // function that returns a value.
        auto& inventory = gameplay->Resolve<Ecs::Storekeeper::IPlayerInventory>();
        if (!inventory.Add(ItemId("Picklock"), 1).Fits()) throw std::runtime_error("no room for a picklock");
        ItemsEntity* picklock = GetEntityWithItemInstanceId(*items, inventory.Find(ItemId("Picklock")));
        if (picklock == nullptr) throw std::runtime_error("the player was given no picklock");
        return *picklock;
    }

    // Describes the visible cells as text, in which a single picklock reads "Picklock:1"; the
    // tests search for that part.
    std::string Pockets() const {
        return Support::Items::Describe(
            Zelk::Storekeeper::ContainerCells::Visible(Ecs::Storekeeper::StorekeeperContextExtension::GetContainer(
                *storekeeper, player->id().Value, EContainerType::Pockets)));
    }

    // The command the unlock planner makes of the action, as long as the action takes.
    CommandEntity& UnlockCommand() {
        // The target is the unlocking action, not the mailbox itself. The duration is read from
        // that action, so a test must first assert that it has one.
        CommandEntity& command = *commands->CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(player->id().Value);
        command.AddTarget(pick->id().Value);
        command.AddParentInteractAction(Plan::EActionType::UnblockByPicklock);
        command.AddDuration(pick->duration().Value);
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    // Masks out the other operate flags and tells whether the Locked one is set. This is stored
    // apart from isLocked() and catches up with it as frames run, so run some frames before
    // reading it after a change.
    bool MailboxLockedBit() const {
        return (static_cast<int>(mailbox->operate().Type) & static_cast<int>(EStructureOperate::Locked)) != 0;
    }

    // Also borrowed from the container and its contexts.
    StructureContext* structures = nullptr;
    ActionsContext* actions = nullptr;
    StorekeeperContext* storekeeper = nullptr;
    StructureEntity* mailbox = nullptr;
    ActionsEntity* pick = nullptr;
};

TEST_F(UnlockCity, ThePlayerPicksTheMailboxsLockWithThePicklockInItsPocketsAndThePicklockWears) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(mailbox, nullptr);
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(mailbox->isLocked());
    ASSERT_TRUE(MailboxLockedBit());
    ASSERT_TRUE(pick->hasDuration());
    ASSERT_TRUE(pick->hasDurabilityPrice());
    const float price = pick->durabilityPrice().Value;
    ASSERT_GT(price, 0.0f) << "picking a lock costs the tool some wear";
    auto& listener = gameplay->Resolve<Ecs::Handlers::UnlockListener>();
    ItemsEntity& picklock = GivePicklock();
    ASSERT_TRUE(picklock.hasDurability());
    const float fresh = picklock.durability().Value;
    // The tool must have more durability than one use costs, or it would not be left usable for
    // the checks at the end.
    ASSERT_GT(fresh, price);
    ASSERT_NE(Pockets().find("Picklock:1"), std::string::npos) << Pockets();

    CommandEntity& command = UnlockCommand();
    // Enter chooses the tool and starts the work: the command records the picklock, the player
    // can't crouch and a pause as long as the action begins. Neither the lock nor the tool changes
    // yet.
    listener.Enter(*player, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
    ASSERT_TRUE(command.hasPerformedByTool());
    EXPECT_EQ(command.performedByTool().Id, ItemId("Picklock"));
    EXPECT_TRUE(player->isBlockCrouch());
    ASSERT_TRUE(player->hasPause());
    EXPECT_FLOAT_EQ(player->pause().Duration, pick->duration().Value);
    // The work goes on for some frames; nothing in the scene wears the tool meanwhile.
    engine.loop.RunFrames(10);
    EXPECT_TRUE(mailbox->isLocked());
    EXPECT_FLOAT_EQ(picklock.durability().Value, fresh);

    // The true tells Exit that the work succeeded, and only now is the lock opened and the price
    // charged. With a price of 10, for example, a tool at 100 would drop to 90 while its maximum
    // stayed 100.
    listener.Exit(*player, command, true);
    EXPECT_FALSE(mailbox->isLocked());
    EXPECT_FALSE(player->isBlockCrouch());
    EXPECT_FLOAT_EQ(picklock.durability().Value, fresh - price);
    EXPECT_FLOAT_EQ(picklock.durability().Max, fresh);
    // The lock's bit follows the flag, and the worn picklock stays in the pockets.
    engine.loop.RunFrames(2);
    EXPECT_FALSE(MailboxLockedBit());
    EXPECT_NE(Pockets().find("Picklock:1"), std::string::npos) << Pockets();
    EXPECT_FALSE(picklock.isBroken());
    EXPECT_FALSE(picklock.isDestroyed());
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(UnlockCity, AWornOutPicklockIsPassedOverAndTheMailboxStaysLocked) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(mailbox, nullptr);
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(pick->hasDuration());
    auto& listener = gameplay->Resolve<Ecs::Handlers::UnlockListener>();
    ItemsEntity& picklock = GivePicklock();
    // Worn to zero but keeping its maximum, the picklock is still in the player's possession, so
    // the refusal comes from its wear and not from its absence.
    picklock.ReplaceDurability(0.0f, picklock.durability().Max);

    CommandEntity& command = UnlockCommand();
    // No usable tool is found, so the command fails without recording one and the player is told
    // that the mailbox is locked.
    listener.Enter(*player, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_FALSE(command.hasPerformedByTool());
    ASSERT_TRUE(player->hasSpeak());
    ASSERT_FALSE(player->speak().Messages.empty());
    EXPECT_EQ(player->speak().Messages.back().Value, "Message.Locked");

    // Exit also runs for the failed command; with false it must neither open the lock nor charge
    // the price, which would take the durability below zero.
    listener.Exit(*player, command, false);
    EXPECT_TRUE(mailbox->isLocked());
    EXPECT_FLOAT_EQ(picklock.durability().Value, 0.0f);
    // The same two frames in which the bit is cleared after a successful unlock, so a wrongly
    // opened lock would show here.
    engine.loop.RunFrames(2);
    EXPECT_TRUE(MailboxLockedBit());
}

} // namespace
