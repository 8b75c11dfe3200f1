// Reload requests on an empty magazine and the rounds shown by the HUD, the turret window and the
// weapon button.

#include "AmmoWorld.h"

#include "combat/weapons/ammo/AmmoDisplaySystems.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "platform/core/Exception.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/TurretHudPanelPresenter.h"

#include <string>

namespace AmmoTests::AmmoDisplayTest {
namespace {

using namespace Ecs::Systems;

// Filters a command list down to its weapon reload requests, in the order given, so reloads[0] is
// the first match and an empty list gives an empty result. hasInteractAction must be tested before
// interactAction is read: the command that RunningBatch makes carries no such component and has to
// be passed over here.
std::vector<CommandEntity*> Reloads(const std::vector<CommandEntity*>& owned) {
    std::vector<CommandEntity*> found;
    for (CommandEntity* command : owned) {
        if (command->hasInteractAction() && command->interactAction().Type == ::Plan::EActionType::WeaponReload)
            found.push_back(command);
    }
    return found;
}

// Reload requests --------------------------------------------------------------------------------

struct RequestWorld : AmmoWorld {
    // Both systems are fixture members, so they exist before a test creates its first entity. The
    // base class has by then built the contexts they are given.
    AgentReloadWeaponSystem taken{{items, commands}, game};
    WeaponIsEmptyMagazineSystem emptied{{commands}, items};
};

TEST_F(RequestWorld, AWeaponTakenInHandEmptyReloadsAndJoinsTheRunningBatch) {
    const struct {
        const char* name;
        std::int32_t rounds, extra;
        bool running;
        std::size_t expected;
    } cases[] = {
        {"0 and 2", 0, 2, false, 0},
        {"0 and 0", 0, 0, false, 1},
        {"0 and 0 in a running batch", 0, 0, true, 1},
        {"a round left", 1, 0, false, 0},
    };
    // A new agent per case keeps the counts apart: CommandsOf looks commands up by owner id, so
    // requests made for an earlier agent do not show up in a later case.
    for (const auto& c : cases) {
        GameEntity& agent = Creature(false);
        // The batch has to exist before the system runs, because the request takes its index from
        // it: batch 42 must give a reload with index 42. The batch's own command has no interact
        // action, so the expected count stays 1.
        if (c.running) RunningBatch(agent, 42);
        ItemsEntity& gun = Gun(c.rounds, c.extra);
        // Hold writes the agent's active weapon and leaves the gun without an owner, so this case
        // rests on the instance id in the agent's component, not on the item's owner.
        Hold(agent, gun, EWeaponType::Ranged);
        taken.Execute();
        const auto reloads = Reloads(CommandsOf(agent));
        // An ASSERT, because reloads[0] is read below and would be out of range on an empty
        // result.
        ASSERT_EQ(reloads.size(), c.expected) << c.name;
        if (c.expected == 0) continue;
        EXPECT_EQ(reloads[0]->owner().Id, agent.id().Value) << c.name;
        EXPECT_EQ(reloads[0]->hasIndex(), c.running) << c.name;
        if (c.running) {
            EXPECT_EQ(reloads[0]->index().Value, 42) << c.name;
        }
    }
}

// Two reasons to skip in one test: the knife exists but has no magazine, while 9999 matches no
// item, since instance ids here count up from 701. The final check takes the unfiltered list, so a
// command of another sort would fail it too.
TEST_F(RequestWorld, WeaponsWithoutAMagazineOrGoneAreSkipped) {
    GameEntity& agent = Creature(false);
    ItemsEntity& knife = Weapon("Knife", EWeaponType::Melee);
    Hold(agent, knife, EWeaponType::Melee);
    taken.Execute();
    agent.ReplaceWeaponActive(9999, ItemId("Gone"), EWeaponType::Ranged);
    taken.Execute();
    EXPECT_TRUE(CommandsOf(agent).empty());
}

TEST_F(RequestWorld, TheLastShotMakesOneReloadRequestForTheShooter) {
    const struct {
        const char* name;
        std::int32_t extra;
        std::size_t expected;
    } cases[] = {{"no extra rounds", 0, 1}, {"extra rounds left", 1, 0}};
    for (const auto& c : cases) {
        GameEntity& agent = Creature(false);
        ItemsEntity& gun = Gun(1, c.extra);
        // Wield rather than Hold: the owner it writes on the gun names the shooter. The system
        // under test is given the command and items contexts but not the game context, so it has
        // no way to read the agent's active weapon.
        Wield(agent, gun, EWeaponType::Ranged);
        // This pass uses up the change from creating the gun with one round, which must ask for
        // nothing. Going from 1 to 0 below is then a change of its own, and the request can be put
        // down to the last shot.
        emptied.Execute();
        ASSERT_TRUE(CommandsOf(agent).empty()) << c.name << ": a loaded weapon asks for nothing";
        gun.ReplaceWeaponMagazine(0, 10);
        emptied.Execute();
        EXPECT_EQ(Reloads(CommandsOf(agent)).size(), c.expected) << c.name;
    }
}

TEST_F(RequestWorld, AMagazineWeaponWithoutAnExtraMagazineReadsItAsEmpty) {
    GameEntity& agent = Creature(false);
    // Built from Weapon instead of Gun, because Gun would add the extra magazine whose absence is
    // the point here.
    ItemsEntity& gun = Weapon("Pistol", EWeaponType::Ranged);
    gun.AddWeaponAmmo(ItemId("Ammo.9mm"));
    // The owner serves the emptied-magazine system and the Hold below serves the taken-in-hand
    // system, so both can trace the same gun to the same agent.
    gun.ReplaceOwner(agent.id().Value);
    gun.AddWeaponMagazine(0, 10);
    Hold(agent, gun, EWeaponType::Ranged);
    emptied.Execute();
    taken.Execute();
    // One request from each system: neither checks here for a request the other has made, and both
    // read the missing extra magazine as zero rounds.
    EXPECT_EQ(Reloads(CommandsOf(agent)).size(), 2u);
}

// The HUD's rounds -------------------------------------------------------------------------------

struct HudWorld : AmmoWorld {
    WeaponChangeAmmoSystem system{{game, inventory, hud}, items};
    TurretWeaponChangeAmmoSystem turrets{{game, contexts.dudero(), turretHud}, items};
};

TEST_F(HudWorld, FiveAndThreeShowAsEightWhileTheBuffIsActiveElseFiveAndTheTurretAlwaysEight) {
    GameEntity& player = Creature(true);
    GameEntity& turret = Turret();
    DuderoEntity& window = *contexts.dudero().CreateEntity();
    // The window is found by this name and matched to a turret by the linked id. Both parts are
    // needed, as the test without a link shows below.
    window.AddName(TurretWeaponChangeAmmoSystem::WindowName);
    window.AddLinkStructure(turret.id().Value, "Turret");
    inventory.counts["Ammo.9mm"] = 12;
    for (const bool active : {true, false}) {
        // New guns in both rounds, so each pass has a fresh change to handle. With 5 and 3 rounds
        // the HUD goes from 8 to 5 when the buff flag is off, while the turret's count stays at 5
        // + 3 = 8.
        ItemsEntity& rifle = Gun(5, 3);
        rifle.isActiveItemBuff(active);
        rifle.ReplaceOwner(player.id().Value);
        ItemsEntity& mounted = Gun(5, 3);
        mounted.isActiveItemBuff(active);
        mounted.ReplaceOwner(turret.id().Value);
        system.Execute();
        turrets.Execute();
        EXPECT_EQ(hud.AmmoCurrent.Value(), active ? 8 : 5);
        EXPECT_EQ(hud.AmmoTotal.Value(), 12);
        EXPECT_EQ(turretHud.AmmoCount.Value(), 8);
    }
}

TEST_F(HudWorld, AnyOfThePlayersMagazineWeaponsShowsTheLastChangedAndOthersAreIgnored) {
    GameEntity& player = Creature(true);
    GameEntity& npc = Creature(false);
    ItemsEntity& pistol = Gun(2, 0);
    pistol.ReplaceOwner(player.id().Value);
    ItemsEntity& theirs = Gun(9, 0);
    theirs.ReplaceOwner(npc.id().Value);
    ItemsEntity& orphan = Gun(7, 0);
    // A freshly drawn id that is given to no entity, so looking up the owner finds nothing.
    orphan.ReplaceOwner(Gaming::InstanceIdGenerator::GetNext()); // its owner is gone
    ItemsEntity& rifle = Gun(6, 0);
    rifle.ReplaceOwner(player.id().Value);
    // Subscribed before the pass, without a call for the current value, so the list holds just
    // what the pass publishes.
    Heard<int> current(hud.AmmoCurrent);
    system.Execute();
    // Four guns changed and two publications came out, in the order the guns were made. The 9 of
    // the other creature and the 7 of the ownerless gun are missing, and the HUD is left showing
    // 6.
    EXPECT_EQ(current.values, (std::vector<int>{2, 6}));
}

TEST_F(HudWorld, TwoTurretsInOnePassTheWindowShowingTheSecond) {
    GameEntity& first = Turret();
    GameEntity& second = Turret();
    DuderoEntity& window = *contexts.dudero().CreateEntity();
    window.AddName(TurretWeaponChangeAmmoSystem::WindowName);
    // Linked to the second turret on purpose: the first gun to be handled belongs to a turret the
    // window does not show.
    window.AddLinkStructure(second.id().Value, "Turret");
    ItemsEntity& firstGun = Gun(4, 0);
    firstGun.ReplaceOwner(first.id().Value);
    ItemsEntity& secondGun = Gun(6, 2);
    secondGun.ReplaceOwner(second.id().Value);
    Heard<std::int32_t> count(turretHud.AmmoCount);
    turrets.Execute();
    EXPECT_TRUE(count.values.empty()) << "the first turret ends the pass";

    // Alone in its pass the second reaches the window; a creature's weapon and an owner that is gone
    // before it are skipped, not an end.
    GameEntity& player = Creature(true);
    ItemsEntity& rifle = Gun(1, 0);
    rifle.ReplaceOwner(player.id().Value);
    ItemsEntity& orphan = Gun(1, 0);
    orphan.ReplaceOwner(Gaming::InstanceIdGenerator::GetNext());
    // Replacing the magazine brings this gun back into the next pass, while the first turret's gun
    // is unchanged and stays out of it. The window gets 5 + 2 = 7.
    secondGun.ReplaceWeaponMagazine(5, 10);
    turrets.Execute();
    EXPECT_EQ(count.values, (std::vector<std::int32_t>{7}));
}

TEST_F(HudWorld, WithoutTheWindowOrItsLinkNothingIsShown) {
    GameEntity& turret = Turret();
    ItemsEntity& gun = Gun(4, 0);
    gun.ReplaceOwner(turret.id().Value);
    Heard<std::int32_t> count(turretHud.AmmoCount);
    // First stage: no window exists at all, and the pass must still get through.
    turrets.Execute();
    DuderoEntity& window = *contexts.dudero().CreateEntity();
    window.AddName(TurretWeaponChangeAmmoSystem::WindowName);
    // The first pass has used up the gun's change, so the rounds go from 4 to 3 to give the second
    // stage something to handle. Now the window has its name but no link.
    gun.ReplaceWeaponMagazine(3, 10);
    turrets.Execute();
    EXPECT_TRUE(count.values.empty());
}

// The weapon button ------------------------------------------------------------------------------

struct ButtonWorld : AmmoWorld {
    UpdateWeaponIconsSystem system{{game, weaponButton}, storekeeper};
};

TEST_F(ButtonWorld, EveryWeaponCellChangeOfThePlayerHoldingAWeaponPulsesTheRefresh) {
    GameEntity& player = Creature(true);
    GameEntity& npc = Creature(false);
    // Collects notifications, not differences: two refreshes carrying the same value make two
    // entries, which is what the check below counts.
    Heard<bool> refresh(weaponButton.Refresh);
    StorekeeperEntity& melee = ContainerOf(player, EContainerType::MeleeWeapon);
    for (int move = 0; move < 2; ++move) {
        // Three containers change together, but the player's melee cell alone should count. A
        // system that looked at the kind without the owner, or at the owner without the kind,
        // would give more than one entry per move.
        melee.isChanged(true);
        ContainerOf(player, EContainerType::Backpack).isChanged(true);
        ContainerOf(npc, EContainerType::MeleeWeapon).isChanged(true);
        system.Execute();
        // The flags come down after the pass so that raising them in the next round is a change
        // again.
        melee.isChanged(false);
        ContainerOf(player, EContainerType::Backpack).isChanged(false);
        ContainerOf(npc, EContainerType::MeleeWeapon).isChanged(false);
    }
    EXPECT_EQ(refresh.values, (std::vector<bool>{false, false})) << "the same value reaches the listeners again";

    // Creature leaves the fists in hand, so the component has to be removed to get truly empty
    // hands.
    player.RemoveWeaponActive();
    melee.isChanged(true);
    system.Execute();
    EXPECT_EQ(refresh.values.size(), 2u) << "nothing in hand, no refresh";
}

// The rounds shown when the player takes a weapon in hand ------------------------------------------

struct VisibilityWorld : AmmoWorld {
    AmmoVisibilitySystem system{{items, inventory, hud}, game};
};

TEST_F(VisibilityWorld, TakingAWeaponInHandShowsItsRoundsAndTheExtraMagazineOnlyWhileBuffed) {
    GameEntity& player = Creature(true);
    // Uses up the change made by Creature, so the passes below handle just the weapon each case
    // puts in hand.
    system.Execute(); // the fists taken in hand at the start
    inventory.counts["Ammo.9mm"] = 12;
    const struct {
        const char* name;
        bool buffed;
        bool extraMagazine;
        std::int32_t current;
    } cases[] = {
        {"buffed: both magazines", true, true, 8},
        {"not buffed: the main magazine", false, true, 5},
        {"buffed without an extra magazine", true, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gun has a new instance id, so the Hold below puts a different weapon in hand in
        // each case. With 5 and 3 rounds, 8 needs both the buff flag and the extra magazine;
        // lacking either gives 5.
        ItemsEntity& gun = Gun(5, 3);
        if (!c.extraMagazine) gun.RemoveAdditionalWeaponMagazine();
        gun.isActiveItemBuff(c.buffed);
        Hold(player, gun, EWeaponType::Ranged);
        system.Execute();
        EXPECT_TRUE(hud.ShowAmmo.Value());
        EXPECT_EQ(hud.AmmoCurrent.Value(), c.current);
        EXPECT_EQ(hud.AmmoTotal.Value(), 12);
    }
}

TEST_F(VisibilityWorld, AWeaponWithoutAMagazineHidesTheCounterAndLeavesTheCounts) {
    GameEntity& player = Creature(true);
    GameEntity& other = Creature(false);
    // Stocked with 7 so that the total can be told from the 4 rounds in the gun and from an
    // untouched zero.
    inventory.counts["Ammo.9mm"] = 7;
    Hold(player, Gun(4, 0), EWeaponType::Ranged);
    system.Execute();
    ASSERT_TRUE(hud.ShowAmmo.Value());

    Hold(player, Weapon("Knife", EWeaponType::Melee), EWeaponType::Melee);
    // Another creature's weapon is not the HUD's.
    Hold(other, Gun(9, 9), EWeaponType::Ranged);
    // The player's knife and the other creature's gun arrive in the same pass. Had that gun been
    // taken for the player's, the counter would be shown and would no longer read 4.
    system.Execute();
    EXPECT_FALSE(hud.ShowAmmo.Value());
    // Hiding switches ShowAmmo off and nothing else: the 4 and 7 written for the gun stay behind
    // the hidden counter.
    EXPECT_EQ(hud.AmmoCurrent.Value(), 4);
    EXPECT_EQ(hud.AmmoTotal.Value(), 7);
}

TEST_F(VisibilityWorld, AnActiveWeaponWithoutItsItemFailsNamingIt) {
    GameEntity& player = Creature(true);
    // Handles the fists first, so an exception in the next pass can come only from the missing
    // weapon.
    system.Execute();
    player.ReplaceWeaponActive(9999, ItemId("Gone"), EWeaponType::Ranged);
    try {
        system.Execute();
        // Reached when Execute returns normally, which has to count as a failure here. Without it
        // the test would pass with no exception thrown.
        ADD_FAILURE() << "accepted";
    } catch (const Platform::Exception& error) {
        // The message must name both the instance number and the item's kind, so that the broken
        // reference can be found from the text alone.
        EXPECT_NE(std::string(error.what()).find("9999"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Gone"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace AmmoTests::AmmoDisplayTest
