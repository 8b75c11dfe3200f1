// The magazine attack, the unlock listeners, the go-to-exit button's listener, the tool choice and
// search, and the opener of actions on creatures.

#include "ListenersWorld.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"
#include "platform/core/TypeText.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"

#include <cmath>
#include <string>
#include <typeinfo>

namespace ListenersTests {
namespace {

// Magazine attack ----------------------------------------------------------------------------------

struct MagazineAttack : ListenersWorld {
    // The draws of the attack clip, one per attack.
    MagazineAttack() {
        // Base world, agent and target are all built before this body runs, so the queue is filled
        // after setup and before the first Enter of any test.
        for (int i = 0; i < 4; ++i) random.PushInt(0);
    }
    // Creature may be called from a member initializer because the base fixture, with its contexts
    // and counters, is complete before any derived member. The two stand 3 apart along z, both at
    // angle 0.
    GameEntity& agent = Creature({0, 0, 0});
    GameEntity& target = Creature({0, 0, 3});
};

// Both counts have to be zero for this refusal: 0 of 8 in the weapon's own magazine and 0 of 4 in
// the additional one. The listener reports it through the command's status, so the test reads the
// entities afterwards instead of a return value.
TEST_F(MagazineAttack, AWeaponWhoseMagazinesAreBothEmptyFailsWithItsMessageAndAPause) {
    ItemsEntity& gun = Weapon(agent, "Weapon.Pistol");
    gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
    gun.AddWeaponMagazine(0, 8);
    gun.AddAdditionalWeaponMagazine(0, 4);
    CommandEntity& command = AttackCommand(agent, target);
    attack.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_EQ(Said(agent), (std::vector<std::string>{"Message.NotEnoughBullets"}));
    // Even a refused attack leaves a pause on the agent, here 0.1 s, much shorter than the 0.35 s
    // that follows a shot in the test of the additional magazine.
    EXPECT_FLOAT_EQ(agent.pause().Duration, 0.1f);
    EXPECT_FALSE(agent.isAttacks());
}

// Each row changes one condition of the same attack. The first row is the control: a weapon with
// no ammunition kind and a magazine of 0 of 0 still starts, so an empty magazine alone does not
// stop an attack.
TEST_F(MagazineAttack, WeaponChecksAndTargets) {
    struct Case {
        const char* name;
        bool ammo;
        bool broken;
        // False means the dealer's active weapon names an item instance that has no entity, which
        // is answered with the same message as a broken weapon.
        bool hold;
        // The dead target has 0.005 health, not 0, so a tiny remainder must count as dead; a plain
        // comparison with zero would let this attack start.
        float targetHealth;
        bool starts;
        // Null means the dealer must say nothing: a dead target fails the command silently, unlike
        // the weapon faults.
        const char* said;
    };
    const Case cases[] = {
        {"no ammunition kind never runs dry", false, false, true, 100.0f, true, nullptr},
        {"a broken weapon", false, true, true, 100.0f, false, "Message.WeaponIsBroken"},
        {"no weapon item", false, false, false, 100.0f, false, "Message.WeaponIsBroken"},
        {"a dead target", false, false, true, 0.005f, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one world, so each takes new creatures; speech, attack marks or a weapon
        // left by an earlier row would otherwise leak into the checks of the next.
        GameEntity& dealer = Creature();
        GameEntity& victim = Creature({0, 0, 2});
        // Health sits on the umpire entity, not on the game entity, and the two are joined by the
        // same instance id.
        GetEntityWithId(umpire, victim.id().Value)->ReplaceHealth(c.targetHealth);
        if (c.hold) {
            ItemsEntity& weapon = Weapon(dealer, "Weapon.Knife");
            weapon.isBroken(c.broken);
            weapon.AddWeaponMagazine(0, 0);
            if (c.ammo) weapon.AddWeaponAmmo(ItemId("Ammo.9mm"));
        } else {
            // Instances made by Weapon count up from 701, so 99999 matches no item entity in this
            // test.
            dealer.ReplaceWeaponActive(99999, ItemId("Weapon.Gone"), EWeaponType::Melee);
        }
        CommandEntity& command = AttackCommand(dealer, victim);
        attack.Enter(dealer, command);
        // Compares two booleans, so it checks both directions: a row that starts must not be
        // failed, and a row that does not start must be.
        EXPECT_EQ(command.stateStatus().Value == EStateStatus::Failure, !c.starts);
        EXPECT_EQ(dealer.isAttacks(), c.starts);
        EXPECT_EQ(Said(dealer), c.said != nullptr ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    }
}

// With 2 of 4 in the additional magazine and 5 of 8 in the main one, one shot leaves 1 and 5.
// Taking the round from the main magazine, or from both, would break one of the two counts.
TEST_F(MagazineAttack, AShotComesOutOfTheAdditionalMagazineFirstAndTheClipRunsAtTheAttackSpeed) {
    ItemsEntity& gun = Weapon(agent, "Weapon.Pistol");
    gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
    gun.AddWeaponMagazine(5, 8);
    gun.AddAdditionalWeaponMagazine(2, 4);
    CommandEntity& command = AttackCommand(agent, target);
    attack.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
    EXPECT_EQ(gun.additionalWeaponMagazine().Value, 1);
    // Spending a round replaces the whole component, so the capacity has to be carried over along
    // with the new count.
    EXPECT_EQ(gun.additionalWeaponMagazine().Max, 4);
    EXPECT_EQ(gun.weaponMagazine().Value, 5);
    EXPECT_TRUE(agent.isAttacks());
    EXPECT_EQ(agent.attackTarget().Id, target.id().Value);
    // 0.6 s of the weapon at half speed, and the pause 0.05 s beyond it.
    EXPECT_FLOAT_EQ(agent.animationClipWithDuration().Duration, 0.3f);
    EXPECT_FLOAT_EQ(agent.pause().Duration, 0.35f);
    EXPECT_EQ(agent.animationState().Status, EStateStatus::Running);
    EXPECT_TRUE(agent.cooldownAttack().Value);
    // Exactly one draw per attack: a second one would use up the value queued for the next attack
    // and shift every later choice.
    EXPECT_EQ(random.IntCalls(), 1);
    ASSERT_TRUE(agent.hasAnimationEvents());
    // The events get the same shortened 0.3 s as the clip; left at 0.6 s they would run on after
    // the clip had ended.
    EXPECT_FLOAT_EQ(agent.animationEvents().Duration, 0.3f);
}

// The knife has no ammunition kind and is not broken, so the weapon checks pass and the failure
// can only come from the choice of a clip.
TEST_F(MagazineAttack, AnAnimationSetWithoutAttackClipsFailsTheCommandWithAnError) {
    Weapon(agent, "Weapon.Knife");
    // Creature gives every body the Fists set, so the set without attack clips has to be put in
    // after it.
    agent.ReplaceAnimationWeapon(Ecs::Games::EWeaponAnimationType::Bear);
    CommandEntity& command = AttackCommand(agent, target);
    // The capture has to exist before Enter, or the error would be logged with nothing to count
    // it.
    Platform::LogCapture log;
    attack.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_FALSE(agent.isAttacks());
    EXPECT_GE(log.Count(Platform::ELogLevel::Error), 1u);
}

// No system advances the clip or the cooldown, so the test writes both by hand between calls.
// Rounds count the shots: 5 becomes 4 on Enter, 3 on the repeat, and stays 3 once the target is
// dead.
TEST_F(MagazineAttack, AnAutoAttackRepeatsEachTimeTheClipEndsUntilTheTargetDies) {
    ItemsEntity& gun = Weapon(agent, "Weapon.Pistol");
    gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
    gun.AddWeaponMagazine(5, 8);
    agent.isAutoAttack(true);
    CommandEntity& command = AttackCommand(agent, target);
    attack.Enter(agent, command);
    EXPECT_EQ(gun.weaponMagazine().Value, 4);

    // The clip still plays: the command waits.
    EXPECT_FALSE(attack.UntilComplete(agent, command, false));
    EXPECT_EQ(gun.weaponMagazine().Value, 4);
    // The clip ended and the cooldown is over: another shot.
    agent.ReplaceAnimationState(EStateStatus::Success);
    // Both conditions are reset together, the clip's status and the cooldown, because Enter set
    // the cooldown running and the repeat waits for it.
    agent.ReplaceCooldownAttack(0.0f, false);
    // A repeat returns false even though the clip had ended, since the new shot keeps the command
    // alive.
    EXPECT_FALSE(attack.UntilComplete(agent, command, true));
    EXPECT_EQ(gun.weaponMagazine().Value, 3);
    // A dead target takes no shot, and with the clip over nothing repeats once auto-attack stops.
    agent.ReplaceAnimationState(EStateStatus::Success);
    agent.ReplaceCooldownAttack(0.0f, false);
    // This is the mark on the body; the sheet still holds 100 health. The listener must therefore
    // honour the mark itself and not only low health.
    target.isDead(true);
    // Auto-attack alone keeps the command open: no shot is taken, yet it is not complete until the
    // flag is cleared below.
    EXPECT_FALSE(attack.UntilComplete(agent, command, true));
    EXPECT_EQ(gun.weaponMagazine().Value, 3);
    agent.isAutoAttack(false);
    EXPECT_TRUE(attack.UntilComplete(agent, command, true));

    // Exit has to remove the cooldown component altogether, not just set it to zero, and put the
    // body back on its resting clip with a finished status.
    attack.Exit(agent, command, true);
    EXPECT_FALSE(agent.isAttacks());
    EXPECT_FALSE(agent.hasCooldownAttack());
    EXPECT_EQ(agent.animationClip().Name, "Stop");
    EXPECT_EQ(agent.animationState().Status, EStateStatus::Success);
}

// The finisher needs several conditions at once, set up here on different entities: a player in
// stealth, a knife that can execute, the Blade animation set, and a target whose sheet is
// executable. The target then loses its state machine and its own commands, so nothing else drives
// it during the clip.
TEST_F(MagazineAttack, APlayersFinisherPutsItBehindTheTargetWhoseMachineAndCommandsStop) {
    agent.isPlayer(true);
    agent.isStealth(true);
    agent.ReplacePosition({0, 0, 5});
    // The target at (0, 0, 3) faces +z, so the player at z = 5... stands in front; move behind.
    agent.ReplacePosition({1, 0, 1});
    // A later position replaces the earlier one, so Enter sees the player at (1, 0, 1), behind and
    // to one side of the target.
    ItemsEntity& knife = Weapon(agent, "Weapon.Knife");
    knife.isCanExecute(true);
    agent.ReplaceAnimationWeapon(Ecs::Games::EWeaponAnimationType::Blade);
    // Executable is a mark on the target's umpire entity, while the executed mark checked later is
    // on its game entity.
    GetEntityWithId(umpire, target.id().Value)->isExecutable(true);
    target.isFsm(true);
    CommandEntity& targetsCommand = *commands.CreateEntity();
    targetsCommand.AddId(Gaming::InstanceIdGenerator::GetNext());
    // The owner id is what ties this command to the target; the command has no other link to it by
    // which Enter could find and destroy it.
    targetsCommand.AddOwner(target.id().Value);
    CommandEntity& command = AttackCommand(agent, target);
    attack.Enter(agent, command);

    EXPECT_TRUE(target.isExecuted());
    EXPECT_FALSE(target.isFsm());
    EXPECT_TRUE(targetsCommand.isDestroyed());
    EXPECT_EQ(agent.animationClip().Name, "FinisherDealer");
    EXPECT_EQ(target.animationClip().Name, "Death");
    // The target stands at z = 3 and faces +z, so 1.18 behind it is z = 1.82, and x goes from 1 to
    // 0 to line up with it.
    EXPECT_NEAR(agent.position().Vector.z, 3.0f - 1.18f, 1e-5f);
    EXPECT_NEAR(agent.position().Vector.x, 0.0f, 1e-5f);
    // The previous position becomes the target's place, not the player's old (1, 0, 1).
    EXPECT_EQ(agent.previousPosition().Position, (Vector3{0, 0, 3}));
    // Facing along the line from where it stood to the target.
    const float expected = std::atan2(-1.0f, 2.0f) * 57.29578f;
    // From (1, 1) to (0, 3) the offset is x = -1, z = 2, so the angle is about -26.57 degrees. Had
    // it been taken after the move to (0, 1.82) it would be 0, which is why the order of turning
    // and moving matters.
    EXPECT_NEAR(agent.rotation().Angle, expected, 1e-3f);

    // The finisher keeps its clip to the end; only the execution mark goes.
    attack.Exit(agent, command, true);
    EXPECT_FALSE(target.isExecuted());
    // An ordinary attack ends on Stop, as the auto-attack test shows; resetting the clip here
    // would cut the finisher off.
    EXPECT_EQ(agent.animationClip().Name, "FinisherDealer");
}

// Unlocking ----------------------------------------------------------------------------------------

struct Unlocking : ListenersWorld {
    // Wires the chain the unlock listeners follow: the command targets the action, the action
    // targets the structure. Each id is added before the entity that refers to it reads it, so the
    // order of these blocks matters.
    Unlocking() {
        tools.Add("Tool.Picklock", Storekeeper::Tools::EToolType::Picklock);
        Containers(agent);
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddStructureState(Ecs::Structures::EStructureState::Idle);
        structure.isLocked(true);
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddActionTarget(structure.id().Value);
        action.AddDurabilityPrice(2.5f);
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddOwner(agent.id().Value);
        command.AddTarget(action.id().Value);
        // The action type leads, through the row that the base fixture puts in the actions table,
        // to the kind of tool needed.
        command.AddParentInteractAction(Plan::EActionType::UnblockByPicklock);
        command.AddDuration(3.0f);
        command.AddStateStatus(EStateStatus::Running);
    }

    GameEntity& agent = Creature();
    StructureEntity& structure = *structures.CreateEntity();
    ActionsEntity& action = *actions.CreateEntity();
    CommandEntity& command = *commands.CreateEntity();
};

TEST_F(Unlocking, WithAToolTheWorkStartsAndOnSuccessTheLockGoesAndTheToolWears) {
    const ItemInstanceId pick = Carry(EContainerType::Pockets, "Tool.Picklock", 5.0f);
    unlock.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
    EXPECT_EQ(command.performedByTool().Id, ItemId("Tool.Picklock"));
    EXPECT_EQ(structure.structureState().State, Ecs::Structures::EStructureState::PickUp);
    EXPECT_TRUE(agent.isBlockCrouch());
    // The agent is held for the command's whole duration of 3 s.
    EXPECT_FLOAT_EQ(agent.pause().Duration, 3.0f);

    unlock.Exit(agent, command, true);
    EXPECT_FALSE(structure.isLocked());
    EXPECT_FALSE(agent.isBlockCrouch());
    EXPECT_EQ(structure.structureState().State, Ecs::Structures::EStructureState::PickUpEnd);
    EXPECT_FLOAT_EQ(GetEntityWithItemInstanceId(items, pick)->durability().Value, 2.5f);
}

// The agent has its containers but carries nothing in them. The tool exists in the table, which is
// what allows the hint to name it.
TEST_F(Unlocking, WithoutAToolTheCommandFailsTheAgentSaysSoAndACraftHintIsQueued) {
    unlock.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_EQ(Said(agent), (std::vector<std::string>{"Message.Locked"}));
    DeferredMessageEntity* hint = nullptr;
    // Other kinds of deferred message may share the context, so the hint is picked out by its
    // component instead of by position.
    for (DeferredMessageEntity* message : messages.GetEntities()) {
        if (message->hasOpenNeedCraftItemData()) hint = message;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->openNeedCraftItemData().Value->ItemId, ItemId("Tool.Picklock"));
    // With a single picklock in the table, the wanted and the suitable item are the same one.
    EXPECT_EQ(hint->openNeedCraftItemData().Value->SuitableItemId, ItemId("Tool.Picklock"));
    EXPECT_EQ(hint->openNeedCraftItemData().Value->Count, 1);

    // False stands for an unsuccessful end: the lock must hold, and the structure must not be left
    // in a pick-up state.
    unlock.Exit(agent, command, false);
    EXPECT_TRUE(structure.isLocked());
    EXPECT_EQ(structure.structureState().State, Ecs::Structures::EStructureState::Idle);
}

// Clearing the table after the fixture filled it leaves the action with a tool kind but no tool of
// it. There is then no item for a hint to name, so one error is logged instead.
TEST_F(Unlocking, NoToolOfTheKindQueuesNoHintAndSaysWhyInTheLog) {
    tools.rows.clear();
    Platform::LogCapture log;
    unlock.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    for (DeferredMessageEntity* message : messages.GetEntities()) EXPECT_FALSE(message->hasOpenNeedCraftItemData());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(Unlocking, WithoutAToolTheLockGoesOnSuccessAndASearchedStructureIsNotMarkedAgain) {
    // The signal has to be there before Enter, which then leaves the structure's state at Idle
    // instead of moving it to PickUp. Unlocking and the crouch block work as usual.
    structure.AddSignal(1.0);
    unlockWithout.Enter(agent, command);
    EXPECT_EQ(structure.structureState().State, Ecs::Structures::EStructureState::Idle);
    EXPECT_TRUE(agent.isBlockCrouch());
    unlockWithout.Exit(agent, command, true);
    EXPECT_FALSE(structure.isLocked());
    EXPECT_FALSE(agent.isBlockCrouch());
}

TEST_F(ListenersWorld, TheGoToExitButtonShowsThePlayerOnTheWayWhileTheCommandRuns) {
    GameEntity& agent = Creature();
    CommandEntity& command = *commands.CreateEntity();
    // The command carries no id, owner or target: this listener works without them and only
    // switches the presenter on at Enter and off at Exit.
    exitListener.Enter(agent, command);
    EXPECT_TRUE(exitPresenter.IsMoving.Value());
    EXPECT_TRUE(exitListener.UntilComplete(agent, command, true));
    exitListener.Exit(agent, command, true);
    EXPECT_FALSE(exitPresenter.IsMoving.Value());
}

// Tools --------------------------------------------------------------------------------------------

TEST_F(ListenersWorld, OneToolOfTheKindIsTheMostSuitableWithoutABlueprintLookUp) {
    // The crowbar is there to prove that the provider filters by the kind the action asks for.
    tools.Add("Tool.Picklock", Storekeeper::Tools::EToolType::Picklock);
    tools.Add("Tool.Crowbar", Storekeeper::Tools::EToolType::Crowbar);
    const ToolsForAction found = provider.GetToolsFor(Plan::EActionType::UnblockByPicklock);
    EXPECT_EQ(found.Tools, (std::vector{ItemId("Tool.Picklock")}));
    EXPECT_EQ(found.MostSuitable, ItemId("Tool.Picklock"));
    // With one candidate there is nothing to compare, so no blueprint is needed and the tool may
    // even lack one, as it does here.
    EXPECT_EQ(blueprints.lookUps, 0);
}

TEST_F(ListenersWorld, TheMostSuitableToolIsTheHighestWhoseLevelThePlayerHasReached) {
    // The rows are added out of level order, so neither the first nor the last one can be right by
    // accident.
    tools.Add("Tool.Pick10", Storekeeper::Tools::EToolType::Picklock);
    tools.Add("Tool.Pick1", Storekeeper::Tools::EToolType::Picklock);
    tools.Add("Tool.Pick5", Storekeeper::Tools::EToolType::Picklock);
    // This one stays in the list of usable tools, hence the count of 4, but without a blueprint it
    // has no level and is not suggested.
    tools.Add("Tool.PickNoBlueprint", Storekeeper::Tools::EToolType::Picklock);
    blueprints.Add("Tool.Pick10", 10);
    blueprints.Add("Tool.Pick1", 1);
    blueprints.Add("Tool.Pick5", 5);
    UmpireEntity& player = *umpire.CreateEntity();
    player.isPlayer(true);
    // The test keeps its own pointer to the sheet, so setting the level in the loop changes what
    // the provider reads without replacing the component.
    auto sheet = std::make_shared<Ecs::Umpire::Character>();
    player.AddCharacter(sheet);
    struct Case {
        std::int32_t level;
        const char* tool;
    };
    // Level 7 passes over 10 and takes 5; level 10 takes 10, so the bound is inclusive. At level 0
    // none is reached, and the lowest, 1, is suggested instead of nothing.
    for (const Case c : {Case{7, "Tool.Pick5"}, Case{0, "Tool.Pick1"}, Case{10, "Tool.Pick10"}}) {
        SCOPED_TRACE(c.level);
        sheet->Level = c.level;
        const ToolsForAction found = provider.GetToolsFor(Plan::EActionType::UnblockByPicklock);
        EXPECT_EQ(found.Tools.size(), 4u);
        EXPECT_EQ(found.Tools.front(), ItemId("Tool.Pick10"));
        EXPECT_EQ(found.MostSuitable, ItemId(c.tool));
    }
    // Without any blueprint among several tools there is none to suggest.
    blueprints.all.clear();
    EXPECT_EQ(provider.GetToolsFor(Plan::EActionType::UnblockByPicklock).MostSuitable, ItemId("None"));
}

struct Finding : ListenersWorld {
    Finding() { Containers(agent); }
    GameEntity& agent = Creature();
    const std::vector<ItemId> picks{ItemId("Tool.Picklock")};
};

// Two reasons for being unusable are covered: the melee tool has no durability left, and the
// pocket one is broken in spite of its 5.0.
TEST_F(Finding, TheBackpackIsSearchedOnlyWhenTheOtherThreeHoldNothingUsable) {
    const ItemInstanceId packed = Carry(EContainerType::Backpack, "Tool.Picklock", 5.0f);
    Carry(EContainerType::MeleeWeapon, "Tool.Picklock", 0.0f);
    Carry(EContainerType::Pockets, "Tool.Picklock", 5.0f, true);
    FoundTool found = finder.FindTool(agent.id().Value, picks);
    ASSERT_TRUE(found.Found);
    EXPECT_EQ(found.Instance, packed);
    EXPECT_EQ(found.Container, EContainerType::Backpack);

    // Pockets now hold a broken tool and a working one, so the search has to go on past the first.
    // The place outranks wear: 1.0 in a pocket beats 5.0 in the backpack.
    const ItemInstanceId pocketed = Carry(EContainerType::Pockets, "Tool.Picklock", 1.0f);
    // The overload for a single id has to follow the same order of containers as the one for a
    // list.
    found = finder.FindTool(agent.id().Value, ItemId("Tool.Picklock"));
    EXPECT_EQ(found.Instance, pocketed);
    EXPECT_EQ(found.Container, EContainerType::Pockets);
}

TEST_F(Finding, NothingUsableIsNotFound) {
    Carry(EContainerType::RangedWeapon, "Tool.Picklock", 0.0f);
    const FoundTool found = finder.FindTool(agent.id().Value, picks);
    EXPECT_FALSE(found.Found);
    // A miss still fills the other two fields with their None values, so a caller that reads them
    // gets no leftover instance.
    EXPECT_EQ(found.Instance, ItemInstanceId::None());
    EXPECT_EQ(found.Container, EContainerType::None);
}

// Openers ------------------------------------------------------------------------------------------

class RecordingNpcAction final : public INpcAction {
public:
    // Accepts exactly the one state given here and counts its runs, so that a test can tell which
    // of several actions the opener chose.
    explicit RecordingNpcAction(Ecs::Npc::ENpcState state) : _state(state) {}
    bool Accepts(NpcEntity& npc) override { return npc.npcState().Value == _state; }
    void Run(GameEntity&, NpcEntity&) override { ++runs; }
    int runs = 0;

private:
    Ecs::Npc::ENpcState _state;
};

// The provider holds pointers to the two actions and the opener is built over the members before
// it, so the order of declaration must stay: whatever is used comes before its user.
struct Opening : ListenersWorld {
    Opening() {
        game.isPlayer(true);
        dog.AddNpc(Ecs::Npc::NpcId("Dog"));
        // The body and the record are separate entities joined by the same NPC id, while the
        // action points to the body by its instance id.
        record.AddNpcId(Ecs::Npc::NpcId("Dog"));
        record.AddNpcState(Ecs::Npc::ENpcState::Follow);
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddActionTarget(dog.id().Value);
        action.AddOwnerType(Ecs::Structures::EOwnerType::Game);
        action.AddAction(Plan::EActionType::Dialogue);
    }
    GameEntity& dog = Creature();
    NpcEntity& record = *contexts.npc().CreateEntity();
    ActionsEntity& action = *actions.CreateEntity();
    RecordingNpcAction follows{Ecs::Npc::ENpcState::Follow};
    RecordingNpcAction injured{Ecs::Npc::ENpcState::Injured};
    NpcActionProvider npcActions{{{&follows, &injured}}};
    Ecs::Npc::NpcContextProvider records{contexts};
    Support::Windows::RecordingWindowOpener windows;
    GameActionOpener opener{{game, records, npcActions, windows}};
};

// One action is opened three times and only the record's state changes in between, so the choice
// must be made afresh on each call. The counters are cumulative: a count still at 1 means that
// action did not run again.
TEST_F(Opening, ADogsStateChoosesBetweenItsOwnActionsAndADialogue) {
    EXPECT_TRUE(opener.Accepts(action));
    // Following: the actions that take a following dog (its inventory) run, the others not.
    opener.Open(action);
    EXPECT_EQ(follows.runs, 1);
    EXPECT_EQ(injured.runs, 0);
    EXPECT_FALSE(dog.isCurrentDialogue());

    // Injured: the dog's own action, which opens its dialogue, runs instead.
    record.ReplaceNpcState(Ecs::Npc::ENpcState::Injured);
    opener.Open(action);
    EXPECT_EQ(follows.runs, 1);
    EXPECT_EQ(injured.runs, 1);
    EXPECT_FALSE(dog.isCurrentDialogue());

    // Neither of the dog's own actions may open a window through the opener, so the single request
    // counted below comes from the dialogue alone.
    EXPECT_TRUE(windows.requests.empty());

    // A quest to give: the creature's dialogue window, straight away, opened with its NPC id.
    record.ReplaceNpcState(Ecs::Npc::ENpcState::QuestAvailable);
    Platform::LogCapture log;
    opener.Open(action);
    EXPECT_TRUE(dog.isCurrentDialogue());
    EXPECT_EQ(injured.runs, 1);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_EQ(windows.requests[0].type, Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>());
    // The request keeps the type of the window's argument, so passing the id as something other
    // than a string would show here.
    EXPECT_EQ(windows.requests[0].argumentType, Platform::TypeText(typeid(std::string)));
    EXPECT_EQ(windows.requests[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
}

TEST_F(Opening, StateNoneThrowsAndAValueBeyondTheStatesIsOutOfRange) {
    record.ReplaceNpcState(Ecs::Npc::ENpcState::None);
    // The text is compared as well as the type, which EXPECT_THROW alone cannot do; FAIL covers
    // the case where Open returns normally.
    try {
        opener.Open(action);
        FAIL() << "no exception";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "You can't do that!");
    }
    // The cast makes a value that no named state has, so it gets past the cases for known states
    // and reaches the range check.
    record.ReplaceNpcState(static_cast<Ecs::Npc::ENpcState>(9));
    EXPECT_THROW(opener.Open(action), Platform::ArgumentOutOfRangeException);
}

TEST_F(Opening, ADialogueVerbOnACreatureWithoutAnNpcRecordLogsAndDoesNothing) {
    // The record itself stays in its context; only the body's link to it is gone, which is enough
    // to stop the dialogue.
    dog.RemoveNpc();
    Platform::LogCapture log;
    opener.Open(action);
    EXPECT_FALSE(dog.isCurrentDialogue());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // Accepts goes by the owner type: the same action is refused once it belongs to a structure,
    // although its target is still the creature.
    action.ReplaceOwnerType(Ecs::Structures::EOwnerType::Structure);
    EXPECT_FALSE(opener.Accepts(action));
}

} // namespace
} // namespace ListenersTests
