// The weapon item's ammunition: the extra magazine from the ammunition buff, the reload when rounds
// arrive, the switch away from an emptied weapon, the HUD's and the character panel's readouts, and
// the weapon in hand following the weapon cells with its effects.

#include "AmmoWorld.h"

#include "character/Character.h"
#include "combat/weapons/WeaponChangeHelper.h"
#include "combat/weapons/ammo/WeaponAmmoSystems.h"
#include "combat/weapons/ammo/WeaponMagazines.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/inventory/character/CharacterPanel.h"

#include <cmath>
#include <limits>
#include <string>

namespace AmmoTests::WeaponAmmoTest {
namespace {

using namespace ::Storekeeper::Weapons;
using ::Storekeeper::Weapons::Modifications::WeaponContainerChangedSystem;
using ::Storekeeper::Weapons::Modifications::WeaponsBuffsChangeSystem;

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

// Reading rounds ---------------------------------------------------------------------------------

TEST(WeaponMagazines, FloatsTruncateTowardZeroAndSaturateAtTheIntRange) {
    // 2147483648 is one above the largest int, and a float can hold it exactly, so it checks the
    // boundary itself. Converting an out-of-range float or a NaN straight to int is undefined in
    // C++, hence the expected limits and the zero for NaN.
    const struct {
        float value;
        std::int32_t expected;
    } cases[] = {
        {7.9F, 7},
        {5.9F, 5},
        {-2.5F, -2},
        {0.0F, 0},
        {1e10F, IntMax},
        {-1e10F, IntMin},
        {2147483648.0F, IntMax},
        {std::numeric_limits<float>::infinity(), IntMax},
        {-std::numeric_limits<float>::infinity(), IntMin},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateRounds(c.value), c.expected) << c.value;
}

TEST(WeaponMagazines, SumsSaturate) {
    EXPECT_EQ(AddRounds(5, 3), 8);
    // In plain int arithmetic this sum and the next would overflow, which is undefined for signed
    // numbers; the helper has to stop at the limits instead.
    EXPECT_EQ(AddRounds(IntMax, 1), IntMax);
    EXPECT_EQ(AddRounds(IntMin, -1), IntMin);
}

TEST_F(AmmoWorld, AWeaponWithoutAMagazineReadsItAsEmpty) {
    ItemsEntity& gun = Weapon("Pistol", EWeaponType::Ranged);
    EXPECT_EQ(MainMagazine(gun).Value, 0);
    EXPECT_EQ(ExtraMagazine(gun).Max, 0);
    // The same gun is read again once it has the component, to show that (0, 0) stood for its
    // absence and that real values pass through.
    gun.AddAdditionalWeaponMagazine(3, 5);
    EXPECT_EQ(ExtraMagazine(gun).Value, 3);
    EXPECT_EQ(ExtraMagazine(gun).Max, 5);
}

// The extra magazine ---------------------------------------------------------------------------------

struct ExtraMagazineWorld : AmmoWorld {
    // Declared before the system, which is constructed with it.
    UmpireContext& umpire = contexts.umpire();
    ChangeWeaponAdditionalAmmoSystem system{{items}, umpire};

    // The player's sheet whose ammunition buff adds `add` to a magazine's capacity.
    UmpireEntity& Sheet(float add, bool player = true) {
        UmpireEntity& sheet = *umpire.CreateEntity();
        if (player) sheet.isPlayer(true);
        // The sheet's component refers to this shared object, so a test can change the buff later
        // through the entity without building a new sheet.
        auto buffed = std::make_shared<Ecs::Umpire::BuffedCharacter>();
        buffed->AdditionalAmmo = Ecs::Umpire::Operation(0.0F);
        buffed->AdditionalAmmo.Add = add;
        sheet.AddBuffedCharacter(buffed);
        return sheet;
    }
    // Stands for the sheet being worked out anew: replacing this component is the change that
    // wakes the system. Writing to the shared buff object does not go through the entity, so a
    // test must call this after it. The expected sizes below come from the buff and the capacity,
    // not from the 1.0.
    static void Recompute(UmpireEntity& sheet) { sheet.ReplaceWeaponMaxMagazine(1.0F); }
};

TEST_F(ExtraMagazineWorld, TheBuffResizesTheExtraMagazineAndSpentRoundsStaySpent) {
    const struct {
        const char* name;
        std::int32_t capacity;
        float add;
        std::int32_t value, max;
        std::int32_t expectedValue, expectedMax;
    } cases[] = {
        // 6 + 1.9 = 7.9 with 2 of 5 spent: max(5.9, 0) = 5, maximum 7.
        {"7.9 with 3 of 5", 6, 1.9F, 3, 5, 5, 7},
        {"spent more than the new size", 0, 1.5F, 3, 5, 0, 1},
        {"a full extra magazine grows full", 10, 0.0F, 4, 4, 10, 10},
        {"a negative buff truncates toward zero", 0, -2.5F, 0, 0, 0, -2},
        {"a huge buff saturates", 10, 1e12F, 0, 0, IntMax, IntMax},
    };
    UmpireEntity& sheet = Sheet(0.0F);
    for (const auto& c : cases) {
        // With the sum s of capacity and buff, the maximum is s truncated and the rounds are s
        // less those spent, not below zero. The second case gives 1.5 - 2 = -0.5, so 0 rounds of
        // 1. The fourth gives 0 rounds with a maximum of -2, as just the rounds are held at zero.
        ItemsEntity& gun = Gun(0, c.value, c.capacity, c.max);
        // Changed in place on the shared object, so it must come before Recompute and the pass.
        sheet.buffedCharacter().Reference->AdditionalAmmo.Add = c.add;
        Recompute(sheet);
        system.Execute();
        EXPECT_EQ(gun.additionalWeaponMagazine().Value, c.expectedValue) << c.name;
        EXPECT_EQ(gun.additionalWeaponMagazine().Max, c.expectedMax) << c.name;
        gun.RemoveWeaponAmmo(); // out of the next case's walk
    }
}

TEST_F(ExtraMagazineWorld, BrokenWeaponsAndWeaponsWithoutAnExtraMagazineAreSizedToo) {
    UmpireEntity& sheet = Sheet(1.9F);
    // 6 + 1.9 = 7.9 with 2 of 5 spent gives 5 of 7, the same as for a sound weapon.
    ItemsEntity& broken = Gun(0, 3, 6, 5);
    broken.isBroken(true);
    // Has a main magazine but no extra one. Nothing counts as spent from (0, 0), so the new
    // magazine arrives full with 7 of 7.
    ItemsEntity& bare = Weapon("Rifle", EWeaponType::Ranged);
    bare.AddWeaponAmmo(ItemId("Ammo.9mm"));
    bare.AddWeaponMagazine(6, 6);
    ItemsEntity& knife = Weapon("Knife", EWeaponType::Melee); // takes no ammunition
    Recompute(sheet);
    system.Execute();
    EXPECT_EQ(broken.additionalWeaponMagazine().Value, 5);
    EXPECT_EQ(broken.additionalWeaponMagazine().Max, 7);
    EXPECT_EQ(bare.additionalWeaponMagazine().Value, 7) << "a missing extra magazine reads as (0, 0)";
    EXPECT_EQ(bare.additionalWeaponMagazine().Max, 7);
    EXPECT_FALSE(knife.hasAdditionalWeaponMagazine());
}

TEST_F(ExtraMagazineWorld, OnlyThePlayersSheetCounts) {
    // Same buff as above but without the player flag. Had it counted, the gun would end at 5 of 7
    // instead of keeping 3 of 5.
    UmpireEntity& other = Sheet(1.9F, false);
    ItemsEntity& gun = Gun(0, 3, 6, 5);
    Recompute(other);
    system.Execute();
    EXPECT_EQ(gun.additionalWeaponMagazine().Value, 3);
    EXPECT_EQ(gun.additionalWeaponMagazine().Max, 5);
}

// Reload when ammunition arrives ---------------------------------------------------------------

struct ReloadWorld : AmmoWorld {
    ReloadWeaponAfterChangeContainerSystem system{{game, items, commands, inventory}, storekeeper};
};

TEST_F(ReloadWorld, AmmunitionPickedUpForAnEmptyWeaponAsksForOneReloadOutsideAnyBatch) {
    const struct {
        const char* name;
        std::int32_t rounds, extra, carried;
        EContainerType changed;
        bool player;
        std::size_t expected;
    } cases[] = {
        {"empty, into the pockets", 0, 0, 20, EContainerType::Pockets, true, 1},
        {"empty, into the backpack", 0, 0, 20, EContainerType::Backpack, true, 1},
        {"extra rounds left", 0, 2, 20, EContainerType::Pockets, true, 0},
        {"a round in the magazine", 1, 0, 20, EContainerType::Pockets, true, 0},
        {"no ammunition carried", 0, 0, 0, EContainerType::Pockets, true, 0},
        {"a weapon cell changed", 0, 0, 20, EContainerType::RangedWeapon, true, 0},
        {"not the player", 0, 0, 20, EContainerType::Pockets, false, 0},
    };
    GameEntity& player = Creature(true);
    GameEntity& npc = Creature(false);
    // Both creatures have a batch running, so a request that wrongly joined one would show an
    // index below. These commands have no interact action, so the loop skips them, leaves them
    // undestroyed and they run on through the later cases.
    RunningBatch(player, 77);
    RunningBatch(npc, 78);
    for (const auto& c : cases) {
        GameEntity& agent = c.player ? player : npc;
        ItemsEntity& gun = Gun(c.rounds, c.extra);
        // The two creatures are shared by the cases, so the new gun replaces the previous one in
        // the cell and in hand.
        Put(agent, EContainerType::RangedWeapon, gun);
        Wield(agent, gun, EWeaponType::Ranged);
        inventory.counts["Ammo.9mm"] = c.carried;
        ContainerOf(agent, c.changed).isChanged(true);
        system.Execute();
        std::size_t reloads = 0;
        for (CommandEntity* command : CommandsOf(agent)) {
            if (!command->hasInteractAction()) continue;
            EXPECT_EQ(command->interactAction().Type, ::Plan::EActionType::WeaponReload) << c.name;
            EXPECT_FALSE(command->hasIndex()) << c.name << ": not joined to the running batch";
            ++reloads;
            // Removed once counted; otherwise the next case for the same agent would count this
            // request again.
            command->Destroy();
        }
        EXPECT_EQ(reloads, c.expected) << c.name;
        // Lowered so that raising it in a later case is a new change, and so that this container
        // does not take part in the next pass.
        ContainerOf(agent, c.changed).isChanged(false);
    }
}

TEST_F(ReloadWorld, AChangeWhoseFlagIsGoneByTheRunIsIgnored) {
    GameEntity& player = Creature(true);
    ItemsEntity& gun = Gun(0, 0);
    Wield(player, gun, EWeaponType::Ranged);
    inventory.counts["Ammo.9mm"] = 5;
    ContainerOf(player, EContainerType::Pockets).isChanged(true);
    // Raised and lowered before the pass: the change has been noted, but the flag is gone when the
    // system looks. The weapon is empty and 5 rounds are carried, so the missing flag is the one
    // thing holding the request back.
    ContainerOf(player, EContainerType::Pockets).isChanged(false);
    system.Execute();
    EXPECT_TRUE(CommandsOf(player).empty());
}

TEST_F(ReloadWorld, AContainerWhoseOwnerIsGoneIsSkipped) {
    GameEntity& player = Creature(true);
    StorekeeperEntity& pockets = ContainerOf(player, EContainerType::Pockets);
    // The new owner id belongs to no entity, so the container reports a change for somebody who
    // cannot be found. The pass has to carry on past it.
    pockets.ReplaceOwner(Gaming::InstanceIdGenerator::GetNext());
    pockets.isChanged(true);
    system.Execute();
    EXPECT_TRUE(CommandsOf(player).empty());
}

// The switch after a last attack -----------------------------------------------------------------

struct AfterAttackWorld : AmmoWorld {
    ChangeWeaponIfNotEnoughAmmoAfterAttackSystem system{{game, items, inventory, helper}};

    // Raises the flag before lowering it, so that the flag is really taken away and the end of an
    // attack is a change the system can notice.
    static void AttackEnds(GameEntity& agent) {
        agent.isAttacks(true);
        agent.isAttacks(false);
    }
};

TEST_F(AfterAttackWorld, AnEmptiedWeaponWithNothingCarriedGivesWayToAnotherKindElseTheFists) {
    const struct {
        const char* name;
        std::int32_t rounds, extra, carried;
        bool knife;
        const char* expected; // the kind asked for; none for no switch
    } cases[] = {
        {"to the knife", 0, 0, 0, true, "Knife"},       {"to the fists", 0, 0, 0, false, "Weapon.Fists"},
        {"rounds left", 1, 0, 0, true, nullptr},        {"extra rounds left", 0, 1, 0, true, nullptr},
        {"ammunition carried", 0, 0, 3, true, nullptr},
    };
    for (const auto& c : cases) {
        // A new agent per case, because a switch request stays on the agent and would make a later
        // case with no expected switch fail.
        GameEntity& agent = Creature(false);
        // The knife sits in the melee cell and is not in hand, so the switch has to find it
        // through the cells. Without it the fists that Creature put in their own cell are what
        // remains.
        if (c.knife) Put(agent, EContainerType::MeleeWeapon, Weapon("Knife", EWeaponType::Melee));
        ItemsEntity& gun = Gun(c.rounds, c.extra);
        Put(agent, EContainerType::RangedWeapon, gun);
        Wield(agent, gun, EWeaponType::Ranged);
        // The table is shared by the cases, so it is written even when zero; the 3 of the last
        // case would otherwise depend on the order of the table.
        inventory.counts["Ammo.9mm"] = c.carried;
        AttackEnds(agent);
        system.Execute();
        if (c.expected == nullptr) {
            EXPECT_FALSE(agent.hasActivateWeapon()) << c.name;
        } else {
            ASSERT_TRUE(agent.hasActivateWeapon()) << c.name;
            EXPECT_EQ(agent.activateWeapon().Id.Target, ItemId(c.expected)) << c.name;
        }
    }
}

TEST_F(AfterAttackWorld, AWeaponWhoseWielderIsGoneSwitchesNobody) {
    GameEntity& agent = Creature(false);
    ItemsEntity& gun = Gun(0, 0);
    Hold(agent, gun, EWeaponType::Ranged);
    // Hold left the gun in the agent's hand, but its owner now points at nobody. No switch follows
    // although the agent's attack has just ended with an empty gun: who switches is decided by the
    // item's owner.
    gun.ReplaceOwner(Gaming::InstanceIdGenerator::GetNext());
    AttackEnds(agent);
    system.Execute();
    EXPECT_FALSE(agent.hasActivateWeapon());
}

TEST_F(AfterAttackWorld, AnAttackStillRunningIsNotItsEnd) {
    GameEntity& agent = Creature(false);
    ItemsEntity& gun = Gun(0, 0);
    Wield(agent, gun, EWeaponType::Ranged);
    AttackEnds(agent);
    // A new attack starts before the system runs, so the noted end no longer holds and the empty
    // gun stays in hand.
    agent.isAttacks(true);
    system.Execute();
    EXPECT_FALSE(agent.hasActivateWeapon());
}

// The HUD's counters and the character panel -----------------------------------------------------

struct CountWorld : AmmoWorld {
    UpdateAmmoCountSystem count{{game, items, inventory, hud}, storekeeper};
    UpdateAttackSystem attack{{game, characterPresenter}, storekeeper};
    Ecs::Storekeeper::UpdateAmmoIconsSystem icons{{game, items, characterPanel}, storekeeper};
};

TEST_F(CountWorld, TheHudCountsTheExtraMagazineOnlyWhileTheWeaponsBuffsAreActive) {
    const struct {
        bool active;
        std::int32_t carried;
        std::int32_t current, total;
    } cases[] = {{true, 40, 8, 40}, {false, 40, 5, 40}, {true, 0, 8, 0}};
    GameEntity& player = Creature(true);
    for (const auto& c : cases) {
        // Wielding a new gun makes it the player's weapon for this case. With 5 and 3 rounds the
        // HUD shows 8 with the buffs active and 5 without, and the carried number goes to the
        // total unchanged, zero included.
        ItemsEntity& gun = Gun(5, 3);
        gun.isActiveItemBuff(c.active);
        Wield(player, gun, EWeaponType::Ranged);
        inventory.counts["Ammo.9mm"] = c.carried;
        // The goods changing is what prompts the count; neither the new gun nor the new stock
        // reaches this system by itself.
        ContainerOf(player, EContainerType::Backpack).isChanged(true);
        count.Execute();
        EXPECT_EQ(hud.AmmoCurrent.Value(), c.current) << c.active;
        EXPECT_EQ(hud.AmmoTotal.Value(), c.total) << c.active;
        ContainerOf(player, EContainerType::Backpack).isChanged(false);
    }
}

TEST_F(CountWorld, AWeaponWithoutAmmunitionOrAnotherOwnersGoodsLeaveTheHudAlone) {
    GameEntity& player = Creature(true);
    GameEntity& other = Creature(false);
    ItemsEntity& gun = Gun(5, 3);
    // The two halves complete each other: the other creature has a countable gun but is not the
    // player, and the player has a changed container but a weapon that takes no ammunition.
    Wield(other, gun, EWeaponType::Ranged);
    ContainerOf(other, EContainerType::Pockets).isChanged(true);
    ItemsEntity& knife = Weapon("Knife", EWeaponType::Melee);
    Wield(player, knife, EWeaponType::Melee);
    ContainerOf(player, EContainerType::Pockets).isChanged(true);
    Heard<int> current(hud.AmmoCurrent);
    count.Execute();
    // Checks that nothing was published at all, which is stronger than finding the old number
    // still in place.
    EXPECT_TRUE(current.values.empty());
}

TEST_F(CountWorld, ThePlayersWeaponCellsRedrawTheCharacterPanel) {
    int redraws = 0;
    characterPresenter.OnRefresh.Subscribe(Dudero::EventProperty<void>::Listener::Of(redraws, [&] { ++redraws; }));
    GameEntity& player = Creature(true);
    GameEntity& other = Creature(false);
    ContainerOf(player, EContainerType::MeleeWeapon).isChanged(true);
    ContainerOf(player, EContainerType::RangedWeapon).isChanged(true);
    ContainerOf(player, EContainerType::Pockets).isChanged(true);
    ContainerOf(other, EContainerType::MeleeWeapon).isChanged(true);
    attack.Execute();
    // Four containers changed and two redraws came: the player's two weapon cells, one redraw for
    // each and not one for the pass. The pockets and the other creature's cell add none.
    EXPECT_EQ(redraws, 2);
}

TEST_F(CountWorld, TheAmmoViewFollowsTheRangedCellWhileThePanelIsShown) {
    GameEntity& player = Creature(true);
    StorekeeperEntity& ranged = ContainerOf(player, EContainerType::RangedWeapon);
    ItemsEntity& gun = Gun(5, 3);
    Put(player, EContainerType::RangedWeapon, gun);
    // Put fills the cell but leaves this flag alone, so the test sets it to match the cell's
    // contents.
    ranged.isEmpty(false);

    ranged.isChanged(true);
    icons.Execute();
    EXPECT_EQ(characterPanel.AmmoWeapon(), ItemInstanceId::None()) << "a hidden panel is left alone";

    // Showing the panel does not bring back the change used up while it was hidden, so the flag is
    // lowered and raised again for the next pass.
    characterPresenter.IsActive->Value(true);
    ranged.isChanged(false);
    ranged.isChanged(true);
    icons.Execute();
    EXPECT_EQ(characterPanel.AmmoWeapon(), gun.itemInstanceId().Value);

    // Emptied: the slot's flag alone reaches the panel, with no weapon.
    ranged.cells().Array->front()->Reset();
    // Here isChanged stays up and is not raised again, so the isEmpty flag is the sole new change.
    // The panel's weapon must go from the gun back to none.
    ranged.isEmpty(true);
    icons.Execute();
    EXPECT_EQ(characterPanel.AmmoWeapon(), ItemInstanceId::None());
}

// The weapon in hand follows the cells ---------------------------------------------------------

struct CellsWorld : AmmoWorld {
    WeaponContainerChangedSystem system{{storekeeper, equipped}, items};
};

TEST(WeaponContainers, TheFistsAndTheTwoWeaponCellsAreWeaponContainers) {
    // Walks the kinds by number through the cast, 0 to 17, so a kind numbered above that is not
    // covered until the bound is raised.
    for (int kind = 0; kind <= 17; ++kind) {
        const auto type = static_cast<EContainerType>(kind);
        const bool expected = type == EContainerType::Fists || type == EContainerType::MeleeWeapon ||
                              type == EContainerType::RangedWeapon;
        EXPECT_EQ(WeaponContainerChangedSystem::HasWeaponContainer(type), expected) << kind;
    }
}

TEST_F(CellsWorld, AWeaponPutIntoAnEmptySlotAsksToBeTakenUp) {
    GameEntity& player = Creature(true);
    ItemsEntity& gun = Gun(5, 0);
    // Put replaces the item's container id, which is the change on the item that this system
    // reacts to. The gun has no owner yet, so it counts as newly placed and is asked for.
    Put(player, EContainerType::RangedWeapon, gun);
    system.Execute();
    ASSERT_TRUE(player.hasActivateWeapon());
    EXPECT_EQ(player.activateWeapon().Id, gun.itemInstanceId().Value);
    EXPECT_EQ(player.activateWeapon().Type, EWeaponType::Ranged);
}

TEST_F(CellsWorld, AWeaponAlreadyOnItsWielderStaysAsItIs) {
    GameEntity& player = Creature(true);
    ItemsEntity& gun = Gun(5, 0);
    // Gives the gun its owner before it enters the cell. That is the difference from the test
    // above, and it is why no request is expected.
    Wield(player, gun, EWeaponType::Ranged);
    Put(player, EContainerType::RangedWeapon, gun);
    system.Execute();
    EXPECT_FALSE(player.hasActivateWeapon());
}

TEST_F(CellsWorld, TheWeaponInHandMovedToTheBackpackOrBrokenGivesWayToTheFists) {
    GameEntity& player = Creature(true);
    for (const bool breaks : {false, true}) {
        ItemsEntity& gun = Gun(5, 0);
        Put(player, EContainerType::RangedWeapon, gun);
        Wield(player, gun, EWeaponType::Ranged);
        // Uses up the change from placing the gun. The assertion after it makes sure that the
        // request found later comes from the move or the break.
        system.Execute();
        ASSERT_FALSE(player.hasActivateWeapon()) << breaks;
        if (breaks) {
            gun.isBroken(true);
        } else {
            Put(player, EContainerType::Backpack, gun);
        }
        system.Execute();
        ASSERT_TRUE(player.hasActivateWeapon()) << breaks;
        EXPECT_EQ(player.activateWeapon().Type, EWeaponType::Fists) << breaks;
        EXPECT_EQ(player.activateWeapon().Id.Target, ItemId("Weapon.Fists")) << breaks;
        // The player is shared by both rounds, so the request has to go before the second round
        // can check that there is none.
        player.RemoveActivateWeapon();
    }
}

TEST_F(CellsWorld, APendingRequestKeepsItsPlaceWhenTheWeaponInHandLeaves) {
    GameEntity& player = Creature(true);
    ItemsEntity& gun = Gun(5, 0);
    ItemsEntity& knife = Weapon("Knife", EWeaponType::Melee);
    Put(player, EContainerType::RangedWeapon, gun);
    Wield(player, gun, EWeaponType::Ranged);
    Put(player, EContainerType::MeleeWeapon, knife);
    // Made by hand before the gun leaves, as if the player had just asked for the knife. Without
    // the rule under test, losing the gun would overwrite this request with the fists.
    player.ReplaceActivateWeapon(knife.itemInstanceId().Value.Id, ItemId("Knife"), EWeaponType::Melee);
    Put(player, EContainerType::Backpack, gun);
    system.Execute();
    EXPECT_EQ(player.activateWeapon().Id, knife.itemInstanceId().Value);
}

TEST_F(CellsWorld, ItemsThatAreNoWeaponsAreLeftAlone) {
    GameEntity& player = Creature(true);
    ItemsEntity& axe = Weapon("Axe", EWeaponType::Melee);
    axe.ReplaceItemType(Zelk::Storekeeper::EItemType::Tool);
    // The item sits in a weapon cell, yet with no weapon type it must be passed over: the
    // container alone does not make it a weapon.
    axe.RemoveWeaponType(); // a tool that is no weapon
    Put(player, EContainerType::MeleeWeapon, axe);
    system.Execute();
    EXPECT_FALSE(player.hasActivateWeapon());

    axe.AddWeaponType(EWeaponType::Melee); // a tool that is a weapon
    // Writes back the id it already has: the item does not move, but the replacement counts as a
    // change and brings it into the next pass.
    axe.ReplaceContainerId(axe.containerId().Id);
    system.Execute();
    EXPECT_TRUE(player.hasActivateWeapon());
}

// The effects follow the weapon in hand -----------------------------------------------------------

class RecordingInstruments final : public Ecs::Storekeeper::IInstrumentsChangeListener {
public:
    // Puts the action, the item and the wearer into one string, so a single comparison of the list
    // checks who, what and in which order.
    void Add(ItemsEntity& item, InstanceId wearer) override {
        calls.push_back("Add " + item.itemId().Id.Value() + " " + wearer.ToString());
    }
    void Remove(ItemsEntity& item, InstanceId wearer) override {
        calls.push_back("Remove " + item.itemId().Id.Value() + " " + wearer.ToString());
    }
    std::vector<std::string> calls;
};

struct BuffsWorld : AmmoWorld {
    // Declared before the modificators, which are given its address, so it is built first and
    // outlives them.
    RecordingInstruments instruments;
    ::Storekeeper::Tools::InstrumentsChangeModificators modificators{{&instruments}, storekeeper};
    WeaponsBuffsChangeSystem system{{items, modificators}, game};
};

TEST_F(BuffsWorld, FromAToBTheEffectsMoveInOneFrameRemovalsFirst) {
    GameEntity& player = Creature(true);
    const std::string who = player.id().Value.ToString();
    ItemsEntity& a = Weapon("Knife", EWeaponType::Melee);
    ItemsEntity& b = Gun(5, 0);
    Put(player, EContainerType::MeleeWeapon, a);
    Put(player, EContainerType::RangedWeapon, b);
    Hold(player, a, EWeaponType::Melee);
    // Brings the knife's effects and owner into place as the starting point. The calls it makes
    // are cleared below, so the list then holds just the switch.
    system.Execute();
    instruments.calls.clear();
    ASSERT_TRUE(a.hasOwner());

    // Hold leaves the owners alone, so the owner passing from the knife to the pistol has to be
    // the system's work; Wield would have set it beforehand.
    Hold(player, b, EWeaponType::Ranged);
    system.Execute();
    // The order counts: the old weapon's effects come off before the new one's go on, so the two
    // do not stack on the player for a moment.
    EXPECT_EQ(instruments.calls, (std::vector<std::string>{"Remove Knife " + who, "Add Pistol " + who}));
    EXPECT_FALSE(a.hasOwner());
    ASSERT_TRUE(b.hasOwner());
    EXPECT_EQ(b.owner().Id, player.id().Value);
    // The system notes the weapon it has just applied. The next switch takes the effects off this
    // one, so it must follow along with each change.
    EXPECT_EQ(player.weaponPrevious().Id, b.itemInstanceId().Value);

    instruments.calls.clear();
    // Replaces the component with equal values, so a change is reported although the weapon is the
    // same. Acting on it would take the effects off and put them back for nothing.
    Hold(player, b, EWeaponType::Ranged);
    system.Execute();
    EXPECT_TRUE(instruments.calls.empty()) << "taking up the same weapon again changes nothing";
}

TEST_F(BuffsWorld, AWeaponGoneMeanwhileIsSkippedAndTheNewOneStillApplies) {
    GameEntity& player = Creature(true);
    ItemsEntity& a = Weapon("Knife", EWeaponType::Melee);
    ItemsEntity& b = Gun(5, 0);
    Put(player, EContainerType::MeleeWeapon, a);
    Put(player, EContainerType::RangedWeapon, b);
    Hold(player, a, EWeaponType::Melee);
    system.Execute();
    // The knife is still noted as the previous weapon when its item disappears, so the next pass
    // cannot find what it should take off.
    a.Destroy();
    instruments.calls.clear();
    Hold(player, b, EWeaponType::Ranged);
    system.Execute();
    // One call instead of two: the removal is dropped, while the pistol still gets its effects and
    // its owner.
    EXPECT_EQ(instruments.calls.size(), 1u);
    EXPECT_TRUE(b.hasOwner());
}

} // namespace
} // namespace AmmoTests::WeaponAmmoTest
