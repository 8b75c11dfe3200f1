/*
 * Checks the weapon states by running them against the in-memory world and reading back
 * components, command status, the doubles' notes and the action panel. The usual path is to make a
 * creature, arm it, give it a command, call Enter, move the clock by hand, poll UntilComplete and
 * call Exit. Waiting is visible as a pause on the creature, and failure as a status on the
 * command, which otherwise stays Running. Loops over cases make a new creature per case but share
 * the fixture's doubles, so notes left by one case must be cleared before the next where they are
 * compared.
 */
#include "commands/states/weapons/WeaponStatesWorld.h"

#include "combat/weapons/WeaponSettings.h"
#include "commands/CommandContextExtensions.h"
#include "commands/HumanFsm.h"
#include "commands/states/weapons/AttackStates.h"
#include "commands/states/weapons/WeaponHandlingStates.h"
#include "commands/states/weapons/WeaponStateSupport.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

namespace WeaponStatesTests {
namespace {

// --- The states' keys ---

TEST_F(WeaponStatesWorld, EachStateAnswersForItsKey) {
    // The keys are written as plain numbers, so renumbering the enum fails here even though the
    // states would still return their own constants.
    const std::vector<std::pair<Ecs::Humans::IHumanState*, int>> keys = {
        {&attack, 26},       {&standUp, 68},      {&checkWeapon, 36},    {&checkAttack, 51}, {&checkChange, 47},
        {&selectWeapon, 59}, {&changeWeapon, 43}, {&reload, 34},         {&arm, 30},         {&disarm, 31},
        {&switchTarget, 35}, {&switchCrouch, 76}, {&resetExecutable, 65}};
    std::vector<Ecs::Humans::IHumanState*> all;
    for (const auto& [state, key] : keys) {
        EXPECT_EQ(static_cast<int>(state->Id()), key) << Ecs::Humans::Enums::ToString(state->Id());
        all.push_back(state);
    }
    // The machine takes them all, each under its own key.
    Ecs::Humans::HumanFsm fsm({commands, actions}, all);
    // Comparing addresses shows that a key leads back to the very object registered, which two
    // states sharing a key could not both pass.
    for (const auto& [state, key] : keys) EXPECT_EQ(&fsm.FindState(static_cast<EHumanState>(key)), state);
}

// --- Reload ---

struct ReloadCase {
    const char* name;
    // Before the reload: rounds and capacity of the magazine, the same for the extra magazine,
    // then the rounds held as goods.
    std::int32_t value, max, extra, extraMax, held;
    // After the reload: rounds removed from the goods, then the contents of the two magazines.
    std::int32_t taken, valueAfter, extraAfter;
};

// Held rounds go to the magazine first and the rest to the extra one. With 40 held and capacities
// 10 and 5, 15 are taken and both are full; with 12 held, 10 go to the magazine and 2 to the extra
// one.
TEST_F(WeaponStatesWorld, ReloadSetsTheMagazinesFromWhatItTakes) {
    const ReloadCase cases[] = {
        // Both magazines filled; the three rounds left in the magazine are not counted.
        {"plenty", 3, 10, 0, 5, 40, 15, 10, 5},
        {"less than the magazine", 3, 10, 0, 5, 7, 7, 7, 0},
        // The magazine is set, not topped up, and the extra rounds stay as they were.
        {"less with extra rounds", 8, 10, 2, 5, 4, 4, 4, 2},
        {"into the extra magazine", 0, 10, 0, 5, 12, 12, 10, 2},
        // Capacities this large must not overflow when added.
        {"huge capacities", 0, INT_MAX, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        goods.held.clear();
        // The removed counts add up across cases: without this, the second case would read 15 + 7
        // = 22 instead of 7.
        goods.removed.clear();
        GameEntity& agent = Creature();
        ItemsEntity& weapon = Firearm(agent, c.value, c.max, c.extra, c.extraMax);
        goods.held["Ammo.Pistol"] = c.held;
        CommandEntity& command = Command(agent, EHumanState::WeaponReload);

        const float start = Now();
        Run(reload, agent, command);

        // A completed reload leaves the status as it was; the state does not write a success into
        // the command itself.
        EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
        // The clock moves in steps, so the end is noticed at a poll past the firearm's 2 seconds
        // rather than exactly on it.
        EXPECT_GT(Now() - start, 2.0f);
        EXPECT_EQ(goods.removed["Ammo.Pistol"], c.taken);
        EXPECT_EQ(weapon.weaponMagazine().Value, c.valueAfter);
        EXPECT_EQ(weapon.weaponMagazine().Max, c.max);
        EXPECT_EQ(weapon.additionalWeaponMagazine().Value, c.extraAfter);
        EXPECT_EQ(weapon.additionalWeaponMagazine().Max, c.extraMax);
        // These marks exist only during the reload. Left behind, they would show the creature as
        // still reloading or give the next state an old timer.
        EXPECT_FALSE(agent.isWeaponReloading());
        EXPECT_FALSE(agent.hasPause());
        EXPECT_FALSE(hud.Reloading.Value());
        EXPECT_TRUE(Said(agent).empty());
    }
}

TEST_F(WeaponStatesWorld, ReloadShowsItsProgressOnTheActionPanel) {
    GameEntity& agent = Creature();
    Firearm(agent, 0, 10, 0, 0);
    goods.held["Ammo.Pistol"] = 30;
    CommandEntity& command = Command(agent, EHumanState::WeaponReload);
    // A leftover value from an earlier reload, so that the reset to zero on Enter can be seen.
    hud.ReloadProgress.Value(0.7f);

    reload.Enter(agent, command);
    EXPECT_TRUE(agent.isWeaponReloading());
    EXPECT_TRUE(hud.Reloading.Value());
    EXPECT_FLOAT_EQ(hud.ReloadProgress.Value(), 0.0f);
    ASSERT_TRUE(agent.hasPause());
    EXPECT_FLOAT_EQ(agent.pause().Duration, 2.0f);

    time.AdvanceRealtime(1.0f);
    EXPECT_FALSE(reload.UntilComplete(agent, command));
    // One second of the two-second reload has passed: 1.0 / 2.0 = 0.5.
    EXPECT_FLOAT_EQ(hud.ReloadProgress.Value(), 0.5f);
    time.AdvanceRealtime(1.5f);
    EXPECT_TRUE(reload.UntilComplete(agent, command));
    // 2.5 seconds of 2.0 would be 1.25, so this also shows that the progress is capped at 1.
    EXPECT_FLOAT_EQ(hud.ReloadProgress.Value(), 1.0f);
}

TEST_F(WeaponStatesWorld, FastReloadEndsInTheStepItStartsAndSaysSo) {
    GameEntity& agent = Creature();
    ItemsEntity& weapon = Firearm(agent, 0, 10, 0, 0);
    // This one value on the owner's sheet is what sets this reload apart from the two-second one;
    // no time is advanced in the test.
    SheetOf(agent).character().Reference->FastReload = 1.0f;
    goods.held["Ammo.Pistol"] = 30;
    Ecs::Handlers::CommandBatchState batches;
    // The machine is given just the agent below, so it has to find this command for itself instead
    // of being handed it like a state.
    Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, batches, agent.id().Value,
                                                           EHumanState::WeaponReload, false, -1);
    Ecs::Humans::HumanFsm fsm({commands, actions}, {&reload});

    // One step starts the reload, finds it complete and ends it; the clock has not moved.
    EXPECT_FALSE(fsm.OneAction(agent));
    EXPECT_FALSE(agent.hasCurrentCommand());
    EXPECT_EQ(weapon.weaponMagazine().Value, 10);
    // 30 held less the 10 that fill the magazine. The extra magazine has a capacity of 0 and takes
    // nothing.
    EXPECT_EQ(goods.held["Ammo.Pistol"], 20);
    const auto said = Said(agent);
    // Must be an assertion that stops the test, because the lines below index the first message
    // and an empty list has none.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].Type, Ecs::Games::EMessageType::Info);
    EXPECT_EQ(said[0].Value, "Buff.CriticalDamage");
    EXPECT_TRUE(said[0].Localized);
    EXPECT_FLOAT_EQ(said[0].Duration, 2.0f);
}

TEST_F(WeaponStatesWorld, ReloadWithoutRoundsFailsAfterAMomentAndChangesNothing) {
    // Two ways to have nothing to load: no rounds in the goods, or rounds in the goods but an
    // active weapon whose item cannot be found.
    struct Case {
        const char* name;
        bool ammoHeld;
        bool weaponKnown;
    };
    for (const Case c : {Case{"no rounds", false, true}, Case{"weapon item gone", true, false}}) {
        SCOPED_TRACE(c.name);
        goods.held.clear();
        goods.removed.clear();
        GameEntity& agent = Creature();
        ItemsEntity& weapon = Firearm(agent, 3, 10, 1, 5);
        if (c.ammoHeld) goods.held["Ammo.Pistol"] = 30;
        // Only the creature's link is changed. The firearm itself still exists, so the checks
        // below can show that its magazines were left alone.
        if (!c.weaponKnown) agent.ReplaceWeaponActive(9999, ItemId("Lost"), EWeaponType::Ranged);
        CommandEntity& command = Command(agent, EHumanState::WeaponReload);

        // The steps are called by hand because Run stops as soon as the status is Failure and
        // would not wait out the pause.
        reload.Enter(agent, command);
        EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
        EXPECT_FALSE(hud.Reloading.Value());
        ASSERT_TRUE(agent.hasPause());
        EXPECT_FLOAT_EQ(agent.pause().Duration, 0.1f);
        // Failing does not end the state at once: it holds the creature for 0.1 seconds first, and
        // the clock has not moved yet.
        EXPECT_FALSE(reload.UntilComplete(agent, command));
        time.AdvanceRealtime(0.11f);
        EXPECT_TRUE(reload.UntilComplete(agent, command));
        reload.Exit(agent, command);

        EXPECT_EQ(weapon.weaponMagazine().Value, 3);
        EXPECT_EQ(weapon.additionalWeaponMagazine().Value, 1);
        // Checks for no entry at all, which is stricter than a count of zero: a removal of zero
        // rounds would leave an entry.
        EXPECT_TRUE(goods.removed.empty());
        EXPECT_FALSE(agent.isWeaponReloading());
        EXPECT_FALSE(agent.hasPause());
    }
}

TEST_F(WeaponStatesWorld, ASupersededReloadLoadsNothing) {
    GameEntity& agent = Creature();
    ItemsEntity& weapon = Firearm(agent, 3, 10, 0, 5);
    goods.held["Ammo.Pistol"] = 30;
    CommandEntity& command = Command(agent, EHumanState::WeaponReload);
    reload.Enter(agent, command);
    // Plays a command that is failed from outside between Enter and Exit, while the two seconds
    // are still running.
    command.ReplaceStateStatus(EStateStatus::Failure);
    reload.UntilComplete(agent, command);
    reload.Exit(agent, command);

    // Exit must tell a failed command from a finished one: it loads nothing here, yet still clears
    // the reload mark, the panel and the pause.
    EXPECT_EQ(weapon.weaponMagazine().Value, 3);
    EXPECT_TRUE(goods.removed.empty());
    EXPECT_FALSE(agent.isWeaponReloading());
    EXPECT_FALSE(hud.Reloading.Value());
    EXPECT_FALSE(agent.hasPause());
}

TEST_F(WeaponStatesWorld, ReloadOfAWeaponWhoseOwnerHasNoSheetTakesItsTime) {
    GameEntity& agent = Creature();
    ItemsEntity& weapon = Firearm(agent, 0, 10, 0, 0);
    // The creature keeps its own sheet and still holds the weapon; the weapon's owner now names an
    // id for which no sheet was made. The missing sheet must lead to the ordinary reload time, not
    // to a failure.
    weapon.ReplaceOwner(InstanceId(424242));
    goods.held["Ammo.Pistol"] = 30;
    CommandEntity& command = Command(agent, EHumanState::WeaponReload);
    reload.Enter(agent, command);
    ASSERT_TRUE(agent.hasPause());
    EXPECT_FLOAT_EQ(agent.pause().Duration, 2.0f);
    EXPECT_TRUE(Said(agent).empty());
}

// --- Next target ---

TEST_F(WeaponStatesWorld, SwitchTargetTakesTheNextOneAndGoesRound) {
    const InstanceId a(11), b(12), c(13), d(14);
    // The list is a, b, c. From c, the last entry, the search wraps round to a; d is not in the
    // list, so the target stays d and the command does not fail.
    struct Case {
        const char* name;
        InstanceId current, next;
    };
    for (const Case& t : {Case{"first", a, b}, Case{"last goes round", c, a}, Case{"not listed", d, d}}) {
        SCOPED_TRACE(t.name);
        GameEntity& agent = Creature();
        agent.AddAttackTarget(t.current);
        agent.AddAttackTargetsInRadius(std::vector<InstanceId>{a, b, c});
        CommandEntity& command = Command(agent, EHumanState::SwitchTarget);
        // One poll means that the switch is done without the clock moving.
        EXPECT_EQ(Run(switchTarget, agent, command), 1);
        EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
        EXPECT_EQ(agent.attackTarget().Id, t.next);
    }
}

// Both components are needed, the current target and the list in reach. Each creature here lacks a
// different one, so neither check can hide behind the other.
TEST_F(WeaponStatesWorld, SwitchTargetFailsWithoutATargetOrTargetsInReach) {
    GameEntity& noList = Creature();
    noList.AddAttackTarget(InstanceId(11));
    GameEntity& noTarget = Creature();
    noTarget.AddAttackTargetsInRadius(std::vector<InstanceId>{InstanceId(11)});
    for (GameEntity* agent : {&noList, &noTarget}) {
        CommandEntity& command = Command(*agent, EHumanState::SwitchTarget);
        Run(switchTarget, *agent, command);
        EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    }
    // A failed switch leaves the old target in place.
    EXPECT_EQ(noList.attackTarget().Id, InstanceId(11));
}

// --- Disarm and re-arm around tool work ---

struct DisarmCase {
    const char* name;
    bool needsTool;
    EContainerType toolIn; // None: not carried
    EWeaponType inHand;
    bool useAnimation;
    // Expected length of the pause set on Enter, in seconds.
    float pause;
    const char* switchedTo; // "" when no switch is asked for
    // Whether the creature should remember the type that was in its hand, which VisualArm later
    // uses to give it back.
    bool changedMark;
    // Whether the exact weapon, by item id and type, should be remembered as well.
    bool lastWeaponMark;
    // Whether the carried tool should be asked for through ActivateWeapon, by its item id.
    bool toolRequested;
};

TEST_F(WeaponStatesWorld, VisualDisarmPutsTheWeaponAwayOrTakesTheTool) {
    // The tool's row makes it a melee weapon, which is why the expected switch and request both
    // name Melee.
    weaponRows.Add("Picklock", EWeaponType::Melee);
    toolList.tools = {ItemId("Picklock")};
    // Unequipping a pistol takes 0.4 s, equipping the two-handed blunt set 0.7 s.
    sets.Add(EWeaponAnimationType::Pistol, 0.5f, 0.4f);
    sets.Add(EWeaponAnimationType::Fists, 0.2f, 0.3f);
    sets.Add(EWeaponAnimationType::BluntTwoHands, 0.7f, 0.6f);
    // A tool in the backpack is asked for by item and the old weapon is remembered; one in the
    // melee slot just needs a switch to Melee. The animated pause adds the unequip clip, a gap of
    // 0.05 and the tool's equip clip: 0.4 + 0.05 + 0.7 = 1.15 from the pistol, 0.3 + 0.05 + 0.7 =
    // 1.05 from the fists.
    const DisarmCase cases[] = {
        {"no tool, fists in hand", false, EContainerType::None, EWeaponType::Fists, true, 0.1f, "", false, false,
         false},
        {"no tool, weapon in hand", false, EContainerType::None, EWeaponType::Ranged, true, 0.33f, "Fists", true, false,
         false},
        {"tool not carried", true, EContainerType::None, EWeaponType::Ranged, true, 0.1f, "", false, false, false},
        {"tool in the backpack", true, EContainerType::Backpack, EWeaponType::Ranged, true, 0.4f + 0.05f + 0.7f, "",
         true, true, true},
        {"tool in the backpack, no animation", true, EContainerType::Backpack, EWeaponType::Ranged, false, 0.01f, "",
         true, true, true},
        {"tool in the melee slot, fists in hand", true, EContainerType::MeleeWeapon, EWeaponType::Fists, true,
         0.3f + 0.05f + 0.7f, "Melee", true, false, false},
        {"tool in the melee slot, no animation", true, EContainerType::MeleeWeapon, EWeaponType::Fists, false, 0.01f,
         "Melee", true, false, false},
        {"tool in the melee slot, melee in hand", true, EContainerType::MeleeWeapon, EWeaponType::Melee, true, 0.01f,
         "", false, false, false},
    };
    for (const DisarmCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.UseAnimation = c.useAnimation;
        // The notes are shared by the cases, so a switch asked for earlier would otherwise be
        // counted against this one.
        switches.asked.clear();
        stacks.cells.clear();
        GameEntity& agent = Creature();
        // Has to come before Carry, which needs the container ids made here.
        Containers(agent);
        ItemsEntity& weapon = Hold(agent, "Weapon", c.inHand);
        // Picks the set whose unequip clip is counted. Melee in hand gets the fists set too, which
        // does no harm because that case expects no change and no clip time.
        agent.AddAnimationWeapon(c.inHand == EWeaponType::Ranged ? EWeaponAnimationType::Pistol
                                                                 : EWeaponAnimationType::Fists);
        // Stays at its default when nothing is carried; it is compared only in cases that ask for
        // the tool, and those carry one.
        ItemInstanceId tool;
        if (c.toolIn != EContainerType::None) tool = Carry(c.toolIn, "Picklock");
        ActionsEntity& action = Action(c.needsTool);
        CommandEntity& command = Command(agent, EHumanState::VisualDisarm);
        command.AddTarget(action.id().Value);

        disarm.Enter(agent, command);

        // Applies to "tool not carried" as well: the creature keeps its weapon and waits 0.1
        // seconds, but the command does not fail.
        EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
        ASSERT_TRUE(agent.hasPause());
        EXPECT_NEAR(agent.pause().Duration, c.pause, 1e-5f);
        const std::vector<std::string> expected =
            *c.switchedTo == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.switchedTo};
        EXPECT_EQ(switches.asked, expected);
        // Stops the test on a mismatch, because the mark is read right below and may not exist.
        ASSERT_EQ(agent.hasChangedToolToWeapon(), c.changedMark);
        if (c.changedMark) {
            EXPECT_EQ(agent.changedToolToWeapon().Type, c.inHand);
        }
        ASSERT_EQ(agent.hasLastWeapon(), c.lastWeaponMark);
        if (c.lastWeaponMark) {
            EXPECT_EQ(agent.lastWeapon().Id, weapon.itemInstanceId().Value);
            EXPECT_EQ(agent.lastWeapon().Type, c.inHand);
        }
        ASSERT_EQ(agent.hasActivateWeapon(), c.toolRequested);
        if (c.toolRequested) {
            EXPECT_EQ(agent.activateWeapon().Id, tool);
            EXPECT_EQ(agent.activateWeapon().Type, EWeaponType::Melee);
        }
        // A hundredth of a second past the expected pause, so rounding cannot leave the timer just
        // short of its end.
        time.AdvanceRealtime(c.pause + 0.01f);
        EXPECT_TRUE(disarm.UntilComplete(agent, command));
        disarm.Exit(agent, command);
        EXPECT_FALSE(agent.hasPause());
    }
}

// No sets are added, so both lookups give null. The two clips then count as 0 and only the fixed
// gap remains: 0 + 0.05 + 0 = 0.05.
TEST_F(WeaponStatesWorld, VisualDisarmWithoutTheSetsCountsTheMissingClipsAsNothing) {
    weaponRows.Add("Picklock", EWeaponType::Melee);
    toolList.tools = {ItemId("Picklock")};
    GameEntity& agent = Creature();
    Containers(agent);
    Hold(agent, "Pistol", EWeaponType::Ranged);
    agent.AddAnimationWeapon(EWeaponAnimationType::Pistol);
    Carry(EContainerType::Pockets, "Picklock");
    ActionsEntity& action = Action(true);
    CommandEntity& command = Command(agent, EHumanState::VisualDisarm);
    command.AddTarget(action.id().Value);

    disarm.Enter(agent, command);
    ASSERT_TRUE(agent.hasPause());
    EXPECT_NEAR(agent.pause().Duration, 0.05f, 1e-6f);
}

TEST_F(WeaponStatesWorld, VisualDisarmForAVanishedActionFailsWithoutPuttingTheWeaponAway) {
    GameEntity& agent = Creature();
    Hold(agent, "Pistol", EWeaponType::Ranged);
    CommandEntity& command = Command(agent, EHumanState::VisualDisarm);
    // An id for which no action was made. The state must notice this before it touches the weapon,
    // as the checks below show.
    command.AddTarget(InstanceId(777777));
    disarm.Enter(agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    EXPECT_TRUE(switches.asked.empty());
    EXPECT_FALSE(agent.hasChangedToolToWeapon());
}

TEST_F(WeaponStatesWorld, VisualArmGivesBackWhatTheDisarmPutAway) {
    weaponRows.Add("Picklock", EWeaponType::Melee);
    toolList.tools = {ItemId("Picklock")};
    GameEntity& agent = Creature();
    Containers(agent);
    ItemsEntity& pistol = Hold(agent, "Pistol", EWeaponType::Ranged);
    Carry(EContainerType::Backpack, "Picklock");
    ActionsEntity& action = Action(true);
    CommandEntity& work = Command(agent, EHumanState::VisualDisarm);
    work.AddTarget(action.id().Value);
    // Leaves the marks on the creature that VisualArm works from: the type that was in hand, the
    // exact pistol and the request for the tool.
    Run(disarm, agent, work);
    // The tool is in hand now.
    agent.RemoveActivateWeapon();
    switches.asked.clear();

    CommandEntity& back = Command(agent, EHumanState::VisualArm);
    arm.Enter(agent, back);
    ASSERT_TRUE(agent.hasActivateWeapon());
    EXPECT_EQ(agent.activateWeapon().Id, pistol.itemInstanceId().Value);
    EXPECT_EQ(agent.activateWeapon().Type, EWeaponType::Ranged);
    // The pistol is both requested by item id and switched to by type.
    EXPECT_EQ(switches.asked, std::vector<std::string>{"Ranged"});
    // The marks are used up by giving the weapon back. If they stayed, the second VisualArm below
    // would switch again.
    EXPECT_FALSE(agent.hasLastWeapon());
    EXPECT_FALSE(agent.hasChangedToolToWeapon());
    ASSERT_TRUE(agent.hasPause());
    EXPECT_FLOAT_EQ(agent.pause().Duration, 0.33f);
    // Two steps of 0.2 put the polls on either side of the 0.33 pause, at 0.2 and 0.4.
    time.AdvanceRealtime(0.2f);
    EXPECT_FALSE(arm.UntilComplete(agent, back));
    time.AdvanceRealtime(0.2f);
    EXPECT_TRUE(arm.UntilComplete(agent, back));
    arm.Exit(agent, back);
    EXPECT_FALSE(agent.hasPause());

    // Nothing put away: only a moment's pause, no switch.
    switches.asked.clear();
    CommandEntity& again = Command(agent, EHumanState::VisualArm);
    arm.Enter(agent, again);
    EXPECT_FLOAT_EQ(agent.pause().Duration, 0.1f);
    EXPECT_TRUE(switches.asked.empty());
}

// --- Attack ---

TEST_F(WeaponStatesWorld, AttackTurnsHalfTheRemainingAngleFromThreeDegreesOn) {
    struct Case {
        float facing;   // the agent's yaw
        float bearing;  // the yaw towards the target
        float expected; // the agent's yaw after one step
    };
    // A gap of 2 degrees is under the threshold and is left alone. 40 turns by 20, and -40 ends at
    // -20, written as 340. From 350 to 30 the gap is 40 across north, so half of it gives 370,
    // which wraps to 10.
    const Case cases[] = {
        {0.0f, 2.0f, 0.0f},
        {0.0f, 40.0f, 20.0f},
        {0.0f, -40.0f, 340.0f},
        // Across north the shorter way round.
        {350.0f, 30.0f, 10.0f},
        {90.0f, 90.0f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.facing) + " to " + std::to_string(c.bearing));
        GameEntity& agent = Creature({}, c.facing);
        const float radians = c.bearing * Platform::Mathf::Deg2Rad;
        // Yaw 0 looks along z, so the sine goes to x and the cosine to z. The distance of 0.8 is
        // within the reach of 1, which keeps walking out of this test.
        GameEntity& target = Creature({0.8f * std::sin(radians), 0.0f, 0.8f * std::cos(radians)});
        CommandEntity& command = Command(agent, EHumanState::Attack);
        command.AddTarget(target.id().Value);

        attack.Enter(agent, command);
        EXPECT_FALSE(attack.UntilComplete(agent, command));
        EXPECT_NEAR(agent.rotation().Angle, c.expected, 1e-3f);
        // An exact comparison is fine here: both numbers are literals from the table, not computed
        // results.
        if (c.expected != c.facing) {
            ASSERT_TRUE(agent.hasMovementDesireLerp());
            // The movement direction must follow the yaw after the turn, not the bearing of the
            // target, which is still half the angle away.
            const float turned = c.expected * Platform::Mathf::Deg2Rad;
            EXPECT_NEAR(agent.movementDesireLerp().Direction.x, std::sin(turned), 1e-4f);
            EXPECT_NEAR(agent.movementDesireLerp().Direction.z, std::cos(turned), 1e-4f);
        } else {
            EXPECT_FALSE(agent.hasMovementDesireLerp());
        }
        // Within reach: the agent does not walk.
        EXPECT_FALSE(agent.hasDestination());
    }
}

TEST_F(WeaponStatesWorld, AttackDoesNotTurnTowardsADeadTarget) {
    GameEntity& agent = Creature();
    // This target stands at 45 degrees, well over the threshold, so a living one would turn the
    // agent and the dead mark is what prevents it.
    GameEntity& target = Creature({0.5f, 0.0f, 0.5f});
    target.isDead(true);
    CommandEntity& command = Command(agent, EHumanState::Attack);
    command.AddTarget(target.id().Value);
    attack.Enter(agent, command);
    attack.UntilComplete(agent, command);
    EXPECT_FLOAT_EQ(agent.rotation().Angle, 0.0f);
}

TEST_F(WeaponStatesWorld, AttackWithoutAListenerEndsAfterItsTenSeconds) {
    GameEntity& agent = Creature();
    GameEntity& target = Creature({0.0f, 0.0f, 0.5f});
    CommandEntity& command = Command(agent, EHumanState::Attack);
    command.AddTarget(target.id().Value);

    attack.Enter(agent, command);
    ASSERT_TRUE(agent.hasPause());
    EXPECT_FLOAT_EQ(agent.pause().Duration, 10.0f);
    // The polls fall at 9.9 and 10.1 seconds, on either side of the limit.
    time.AdvanceRealtime(9.9f);
    EXPECT_FALSE(attack.UntilComplete(agent, command));
    time.AdvanceRealtime(0.2f);
    EXPECT_TRUE(attack.UntilComplete(agent, command));
    attack.Exit(agent, command);
    // Running out of time is an ordinary end for the attack, not a failure.
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
    EXPECT_FALSE(agent.hasPause());
}

TEST_F(WeaponStatesWorld, AttackEndsWhenTheAnimationSucceeds) {
    GameEntity& agent = Creature();
    GameEntity& target = Creature({0.0f, 0.0f, 0.5f});
    CommandEntity& command = Command(agent, EHumanState::Attack);
    command.AddTarget(target.id().Value);
    attack.Enter(agent, command);
    agent.AddAnimationState(EStateStatus::Running);
    EXPECT_FALSE(attack.UntilComplete(agent, command));
    // The clock has not moved in this test, so the end can only come from the animation and not
    // from the ten-second limit.
    agent.ReplaceAnimationState(EStateStatus::Success);
    EXPECT_TRUE(attack.UntilComplete(agent, command));
}

TEST_F(WeaponStatesWorld, AttackHandsItsStepsToTheListener) {
    auto listener = std::make_shared<AttackListener>();
    GameEntity& agent = Creature();
    GameEntity& target = Creature({0.0f, 0.0f, 0.5f});
    CommandEntity& command = Command(agent, EHumanState::Attack);
    command.AddTarget(target.id().Value);
    command.AddStateListener(listener);

    attack.Enter(agent, command);
    // The listener keeps the timer: the state adds none of its own.
    EXPECT_FALSE(agent.hasPause());
    // Put there by the test in place of the listener. Its half second is over once the clock moves
    // by one second.
    agent.AddPause(Now(), 0.5f);
    // With a listener attached, even a finished animation does not end the attack by itself. It is
    // passed on as the completion flag, and the listener's answer decides.
    agent.AddAnimationState(EStateStatus::Success);
    time.AdvanceRealtime(1.0f);
    // A listener's pause that is over does not end the attack: only the state's own limit does.
    EXPECT_FALSE(attack.UntilComplete(agent, command));
    listener->answer = true;
    EXPECT_TRUE(attack.UntilComplete(agent, command));
    attack.Exit(agent, command);
    // Exit removes the pause although it was not the state that added it.
    EXPECT_FALSE(agent.hasPause());
    // Both polls say "Until complete" because the animation had succeeded each time, even though
    // the first answer was false.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Enter", "Until complete", "Until complete", "Exit success"}));
}

TEST_F(WeaponStatesWorld, AttackOnAVanishedTargetFails) {
    auto listener = std::make_shared<AttackListener>();
    GameEntity& agent = Creature();
    GameEntity& target = Creature({0.0f, 0.0f, 0.5f});
    // Stays alive throughout, so if the state followed the command's target the attack would go on
    // instead of failing.
    GameEntity& other = Creature({0.0f, 0.0f, 0.5f});
    CommandEntity& command = Command(agent, EHumanState::Attack);
    // The creature of AttackTarget is the one attacked, even when the command names another.
    command.AddTarget(other.id().Value);
    agent.AddAttackTarget(target.id().Value);
    command.AddStateListener(listener);

    attack.Enter(agent, command);
    // The reference must not be used after this; the agent still holds the id, which now leads
    // nowhere.
    target.Destroy();
    EXPECT_TRUE(attack.UntilComplete(agent, command));
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure);
    attack.Exit(agent, command);
    // No poll entry appears: a missing target ends the attack before the listener is asked, but
    // the listener still gets its Exit, with failure.
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Enter", "Exit failure"}));
}

TEST_F(WeaponStatesWorld, AttackClosesInOnATargetOutOfReach) {
    GameEntity& agent = Creature();
    // Reach 1, pursuit multiplier 0.85: the agent heads for 0.85 short of the target.
    GameEntity& target = Creature({0.0f, 0.0f, 5.0f});
    CommandEntity& command = Command(agent, EHumanState::Attack);
    command.AddTarget(target.id().Value);
    attack.Enter(agent, command);
    attack.UntilComplete(agent, command);
    ASSERT_TRUE(agent.hasDestination());
    // The target is straight ahead on z, so the distance kept comes off z alone, 5 - 1 * 0.85 =
    // 4.15, and x stays 0.
    EXPECT_NEAR(agent.destination().Position.z, 4.15f, 1e-4f);
    EXPECT_NEAR(agent.destination().Position.x, 0.0f, 1e-6f);
}

// --- Change of weapon ---

TEST_F(WeaponStatesWorld, ChangeWeaponWithNoWeaponTypeInHandIsAProgrammingError) {
    GameEntity& agent = Creature();
    Hold(agent, "Nothing", EWeaponType::None);
    CommandEntity& command = Command(agent, EHumanState::ChangeWeapon);
    // Caught by hand rather than with a throw check, because the parameter name and the message
    // are examined too. An exception of another type still fails the test.
    try {
        changeWeapon.Enter(agent, command);
        FAIL() << "expected a range error";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "current");
        EXPECT_NE(std::string(error.what()).find("Current: None"), std::string::npos) << error.what();
    }
    // The type is checked before anything is changed, so neither a switch nor a pause is left
    // behind by the throw.
    EXPECT_TRUE(switches.asked.empty());
    EXPECT_FALSE(agent.hasPause());
}

TEST_F(WeaponStatesWorld, ChangeWeaponTakesUpTheNextAndWaits) {
    GameEntity& agent = Creature();
    Hold(agent, "Knife", EWeaponType::Melee);
    CommandEntity& command = Command(agent, EHumanState::ChangeWeapon);
    const float start = Now();
    Run(changeWeapon, agent, command);
    EXPECT_EQ(switches.asked, std::vector<std::string>{"Any"});
    // The bounds leave room for Run's steps, which notice the end of the pause at a poll and not
    // at the exact moment.
    EXPECT_GT(Now() - start, 0.75f);
    EXPECT_LT(Now() - start, 0.85f);
    EXPECT_FALSE(agent.hasPause());
}

TEST_F(WeaponStatesWorld, AChangeReplacesATimerLeftBehindByAStateThatThrew) {
    GameEntity& agent = Creature();
    Hold(agent, "Knife", EWeaponType::Melee);
    // Began 50 seconds ago and lasts 60, so 10 seconds are left. If Enter kept it, the change
    // would wait for those instead of its own short pause.
    agent.AddPause(Now() - 50.0f, 60.0f);
    CommandEntity& command = Command(agent, EHumanState::ChangeWeapon);
    changeWeapon.Enter(agent, command);
    ASSERT_TRUE(agent.hasPause());
    // Exact equality holds because the clock has not moved since Enter.
    EXPECT_EQ(agent.pause().BeginAt, Now());
    EXPECT_FLOAT_EQ(agent.pause().Duration, ChangeWeaponHumanState::ChangePause);
    EXPECT_FALSE(changeWeapon.UntilComplete(agent, command));
    time.AdvanceRealtime(0.8);
    EXPECT_TRUE(changeWeapon.UntilComplete(agent, command));
}

TEST_F(WeaponStatesWorld, CheckChangeWeaponWaitsForTheChangeAnimation) {
    GameEntity& agent = Creature();
    CommandEntity& command = Command(agent, EHumanState::CheckChangeWeapon);
    // With no animation state on the creature there is nothing to wait for. Enter is not called:
    // the answer depends on the animation at the time of the poll.
    EXPECT_TRUE(checkChange.UntilComplete(agent, command));
    agent.AddAnimationState(EStateStatus::Running);
    EXPECT_FALSE(checkChange.UntilComplete(agent, command));
    agent.ReplaceAnimationState(EStateStatus::Failure);
    // A failed animation counts as over too; waiting for success alone would hold the creature
    // here for good.
    EXPECT_TRUE(checkChange.UntilComplete(agent, command));
}

// --- Checks before an attack ---

TEST_F(WeaponStatesWorld, CheckWeaponFailsWhileAnAttackOrItsCooldownRuns) {
    struct Case {
        const char* name;
        bool attacking;
        int cooldown; // -1: none, 0: over, 1: running
        bool itemGone;
        bool passes;
    };
    const Case cases[] = {
        {"ready", false, -1, false, true},
        {"cooldown over", false, 0, false, true},
        {"cooldown running", false, 1, false, false},
        {"attacking", true, -1, false, false},
        {"weapon item gone", false, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Creature();
        ItemsEntity& weapon = Hold(agent, "Knife", EWeaponType::Melee);
        agent.isAttacks(c.attacking);
        // Zero still adds the component, but with its running flag off, which must pass just like
        // having no cooldown at all.
        if (c.cooldown >= 0) agent.AddCooldownAttack(1.0f, c.cooldown == 1);
        // The creature's active weapon still names this item, so the state has to look the item up
        // and cannot rely on the link alone.
        if (c.itemGone) weapon.Destroy();
        CommandEntity& command = Command(agent, EHumanState::CheckWeapon);
        Run(checkWeapon, agent, command);
        EXPECT_EQ(command.stateStatus().Value, c.passes ? EStateStatus::Running : EStateStatus::Failure);
    }
}

// Keeping the weapon means no switch and a Running command. In the other cases the state asks for
// the fists and also fails the command, so both effects are checked together.
TEST_F(WeaponStatesWorld, SelectWeaponKeepsAUsableWeaponAndElseTakesTheFists) {
    struct Case {
        const char* name;
        bool equipped;
        bool broken;
        std::int32_t rounds; // -1: takes no ammunition
        bool keeps;
    };
    const Case cases[] = {
        {"usable", true, false, -1, true},
        {"loaded firearm", true, false, 2, true},
        {"empty firearm", true, false, 0, false},
        {"broken", true, true, -1, false},
        {"nothing equipped", false, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switches.asked.clear();
        GameEntity& agent = Creature();
        GameEntity& target = Creature({0.0f, 0.0f, 3.0f});
        ItemsEntity& weapon = Hold(agent, "Rifle", EWeaponType::Ranged);
        weapon.isBroken(c.broken);
        // At -1 the ammunition components are left out, so the weapon needs no rounds. At 0 they
        // exist but are empty, which makes the weapon unusable.
        if (c.rounds >= 0) {
            weapon.AddWeaponAmmo(ItemId("Ammo.Rifle"));
            weapon.AddWeaponMagazine(c.rounds, 5);
            // Holds nothing, so the magazine's rounds alone decide whether the firearm counts as
            // loaded.
            weapon.AddAdditionalWeaponMagazine(0, 0);
        }
        equipment.equipped = c.equipped ? &weapon : nullptr;
        CommandEntity& command = Command(agent, EHumanState::SelectWeapon);
        command.AddTarget(target.id().Value);
        Run(selectWeapon, agent, command);
        // The state must ask for the weapon of the type in hand; the double would hand out the
        // same pointer for a wrong type too.
        EXPECT_EQ(equipment.askedType, EWeaponType::Ranged);
        EXPECT_EQ(command.stateStatus().Value, c.keeps ? EStateStatus::Running : EStateStatus::Failure);
        EXPECT_EQ(switches.asked, c.keeps ? std::vector<std::string>{} : std::vector<std::string>{"Fists"});
    }
}

TEST_F(WeaponStatesWorld, ChecksFailWhenTheTargetIsGone) {
    GameEntity& agent = Creature();
    ItemsEntity& weapon = Hold(agent, "Knife", EWeaponType::Melee);
    // A usable weapon is in place, so a failure below is due to the target and not to the
    // equipment.
    equipment.equipped = &weapon;
    GameEntity& target = Creature({0.0f, 0.0f, 3.0f});
    // Copied before the target is destroyed, as its components cannot be read afterwards.
    const InstanceId gone = target.id().Value;
    target.Destroy();
    for (Ecs::Humans::IHumanState* state : std::vector<Ecs::Humans::IHumanState*>{&checkAttack, &selectWeapon}) {
        CommandEntity& command = Command(agent, state->Id());
        command.AddTarget(gone);
        Run(*state, agent, command);
        EXPECT_EQ(command.stateStatus().Value, EStateStatus::Failure) << Ecs::Humans::Enums::ToString(state->Id());
    }
    // A missing target must not be treated like an unusable weapon, which would have asked for the
    // fists.
    EXPECT_TRUE(switches.asked.empty());

    // The counterpart: the same check passes with a target that exists, so the failure above was
    // not caused by the agent or its weapon.
    GameEntity& present = Creature({0.0f, 0.0f, 3.0f});
    CommandEntity& command = Command(agent, EHumanState::CheckAttack);
    command.AddTarget(present.id().Value);
    Run(checkAttack, agent, command);
    EXPECT_EQ(command.stateStatus().Value, EStateStatus::Running);
}

// --- Stance and the executable mark ---

TEST_F(WeaponStatesWorld, StanceStatesSetTheCrouch) {
    GameEntity& agent = Creature();
    CommandEntity& down = Command(agent, EHumanState::SwitchCrouch);
    // The command's boolean is the stance wanted, true for crouching; the state sets it rather
    // than flipping the present one.
    down.AddBoolean(true);
    EXPECT_EQ(Run(switchCrouch, agent, down), 1);
    EXPECT_TRUE(agent.isCrouch());
    CommandEntity& up = Command(agent, EHumanState::SwitchCrouch);
    up.AddBoolean(false);
    Run(switchCrouch, agent, up);
    EXPECT_FALSE(agent.isCrouch());

    // Set by hand, because the creature is already standing and AttackStandUp would have nothing
    // to show.
    agent.isCrouch(true);
    CommandEntity& stand = Command(agent, EHumanState::AttackStandUp);
    EXPECT_EQ(Run(standUp, agent, stand), 1);
    EXPECT_FALSE(agent.isCrouch());
}

TEST_F(WeaponStatesWorld, ResetNpcExecutableTakesTheMarkOfTheNpcKind) {
    struct Case {
        const char* npc;
        bool before, after;
    };
    // Both cases start from the opposite mark, so a state that did nothing would fail. Guard shows
    // that the mark is cleared as well as set.
    for (const Case& c : {Case{"Bandit", false, true}, Case{"Guard", true, false}}) {
        SCOPED_TRACE(c.npc);
        GameEntity& agent = Creature();
        agent.AddNpc(Ecs::Npc::NpcId(c.npc));
        SheetOf(agent).isExecutable(c.before);
        CommandEntity& command = Command(agent, EHumanState::ResetNpcExecutable);
        Run(resetExecutable, agent, command);
        EXPECT_EQ(SheetOf(agent).isExecutable(), c.after);
    }
}

// --- The turn's look rule ---

TEST(WeaponStateSupport, LookYawHasNoDirectionStraightAboveOrBelow) {
    using Ecs::Humans::States::WeaponStateSupport;
    // The points differ in height alone. Flattened to the ground, the direction between them has
    // no length and so no yaw, and the result must be empty rather than an arbitrary angle such as
    // 0.
    EXPECT_FALSE(WeaponStateSupport::LookYaw({1.0f, 0.0f, 1.0f}, {1.0f, 3.0f, 1.0f}).has_value());
}

} // namespace
} // namespace WeaponStatesTests
