// A break over frames: the reactions to a newly broken item run in the frame after the break step.

#include "items/entities/durability/BreakReactionSystems.h"

#include "ItemLayerScene.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/equip/ItemEquipProvider.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BreakReactionsTest {
namespace {

using namespace ItemLayer;
using Ecs::Storekeeper::ItemsContextExtension;

// Adds up what is counted under each key, so a test can read a total instead of a list of calls. A
// key nobody counted reads as 0, because the map's operator[] creates it with that value.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
};

class Breaking : public testing::Test {
protected:
    // Must stay the first member: members are built in declaration order, and the references and
    // providers below are bound to parts of this scene as they are built.
    Scene scene;
    ItemsContext& items = scene.world.items;
    StorekeeperContext& storekeeper = scene.world.storekeeper;
    CommandContext commands;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    CountingStatistics statistics;
    Ecs::Analytics::RepairAnalytics repairAnalytics{analytics, statistics};
    Trade::EquipmentProvider equipment{storekeeper, items, scene.game};
    Ecs::Storekeeper::ItemEquipProvider equip{storekeeper, scene.umpire,      analytics, scene.manipulator,
                                              scene.put,   scene.world.cells, scene.game};

    // The systems take the providers declared above as constructor arguments, so they have to come
    // after them, and all of them before the list that runs them.
    Storekeeper::Weapons::ChangeDurabilitySystem activeBuff{{storekeeper}, items};
    Storekeeper::UpdateBrokenCellsSystem brokenCells{{storekeeper, scene.game}, items};
    Storekeeper::UpdateBrokenBackpackSystem brokenBackpack{{storekeeper, scene.game, equipment}, items};
    Storekeeper::Tools::UnEquipBrokenItemSystem unequip{{equip}, items};
    Storekeeper::Tools::ChangeBrokenWeaponSystem changeWeapon{{scene.game, commands}, items};
    Storekeeper::Tools::BrokenItemNotificationSystem notification{{scene.game}, items};
    Storekeeper::Tools::BreakItemAnalyticsSystem breakAnalytics{{repairAnalytics}, items};
    Storekeeper::Tools::BreakDamagedItemSystem breakDamaged{{storekeeper}, items};
    Platform::Ecs::Systems systems;
    GameEntity* player = nullptr;

    // The indices are set up before any command exists, because CommandsOf finds commands through
    // the owner index. The player's Game entity gets the Id by which an item's owner is matched to
    // it.
    Breaking() {
        commands.InitializeEntityIndices();
        scene.game.isPlayer(true);
        player = scene.game.playerEntity();
        player->AddId(Player);
        // The order matters. breakDamaged is added last, so when it marks an item broken the
        // reactions have already had their turn in that frame and see the item in the next one.
        // Moving it to the front would shift the frames the tests count.
        systems.Add(activeBuff)
            .Add(brokenCells)
            .Add(brokenBackpack)
            .Add(unequip)
            .Add(changeWeapon)
            .Add(notification)
            .Add(breakAnalytics)
            .Add(breakDamaged);
    }

    // One game frame: every system executes before cleanup begins. The tests call it once to
    // settle a new item, once to break it and once more for the reactions.
    void Frame() {
        systems.Execute();
        systems.Cleanup();
    }

    // Returns the texts in the order they were spoken, or an empty list when the player has no
    // Speak component. Each message is also checked on the way for type, localization flag and
    // duration, so a wrong one fails the calling test.
    std::vector<std::string> Spoken() const {
        std::vector<std::string> texts;
        if (!player->hasSpeak()) return texts;
        for (const auto& message : player->speak().Messages) {
            EXPECT_EQ(message.Type, Ecs::Games::EMessageType::Error);
            EXPECT_FALSE(message.Localized);
            EXPECT_EQ(message.Duration, 2.0F);
            texts.push_back(message.Value);
        }
        return texts;
    }

    // Copies the index's result into a vector, so a test can count the commands and reach them by
    // position.
    std::vector<CommandEntity*> CommandsOf(InstanceId agent) {
        std::vector<CommandEntity*> found;
        for (CommandEntity* command : GetEntitiesWithOwner(commands, agent)) found.push_back(command);
        return found;
    }
};

TEST_F(Breaking, ABrokenEquippedSwordComesOffChangesWeaponsIsSpokenOfAndCounted) {
    // Takes pocket cells 0 to 2, the end index being exclusive. The first free pocket is then cell
    // 3, where the sword must land when it comes off.
    scene.Fill("pockets", 0, 3);
    ItemsEntity& sword = scene.Give("melee", 0, "Knife");
    // Decides the outcome of wearing out: a repairable item stays and becomes broken, while one
    // without this flag is destroyed, as the axe in the next test shows.
    sword.isRepairable(true);
    sword.AddOwner(Player);
    // An open batch of the player's, which the change of weapons joins.
    CommandEntity& running = *commands.CreateEntity();
    running.AddOwner(Player);
    running.AddBatch(7);
    Frame();

    EXPECT_TRUE(ItemsContextExtension::DamageItem(sword, 1000));
    Frame(); // the break step
    EXPECT_TRUE(sword.isBroken());
    Frame(); // the reactions

    EXPECT_EQ(sword.containerId().Id, scene.containers.at("pockets")->container().Id);
    EXPECT_EQ(sword.cellId().Id, scene.Id("pockets", 3));
    const std::vector<CommandEntity*> issued = CommandsOf(Player);
    // The two are the batch opened above and the new change of weapons. This has to be an ASSERT,
    // since issued[1] is read right after it.
    ASSERT_EQ(issued.size(), 2U);
    CommandEntity& change = *issued[1];
    EXPECT_EQ(change.interactAction().Type, ::Plan::EActionType::ChangeWeapon);
    EXPECT_TRUE(change.hasId());
    // The same 7 as the open batch, which shows that the change joined it and did not start a
    // batch of its own.
    EXPECT_EQ(change.index().Value, 7);
    EXPECT_EQ(Spoken(), std::vector<std::string>{"Message.WeaponIsBroken"});
    EXPECT_EQ(statistics.counts["ItemsBroken"], 1);
    // Stops the test when nothing was sent, because back() on an empty vector is undefined.
    ASSERT_FALSE(sent.calls.empty());
    EXPECT_NE(sent.calls.back().find("BrokenItem"), std::string::npos) << sent.calls.back();

    // One break, one reaction.
    Frame();
    // The sword is still broken in this frame, yet neither the command count nor the statistic
    // moves: the systems react to the change, not to the state.
    EXPECT_EQ(CommandsOf(Player).size(), 2U);
    EXPECT_EQ(statistics.counts["ItemsBroken"], 1);
}

// The axe is never made repairable, so the break step destroys it and the broken flag is never
// set. With no newly broken item, the third frame has nothing to command, speak of or count.
TEST_F(Breaking, AWornOutToolIsDestroyedWithoutAnyBrokenReaction) {
    ItemsEntity& axe = scene.Give("pockets", 0, "Axe");
    axe.AddOwner(Player);
    Frame();
    EXPECT_TRUE(ItemsContextExtension::DamageItem(axe, 1000));
    Frame();
    EXPECT_TRUE(axe.isDestroyed());
    EXPECT_FALSE(axe.isBroken());
    Frame();
    EXPECT_TRUE(CommandsOf(Player).empty());
    EXPECT_TRUE(Spoken().empty());
    EXPECT_EQ(statistics.counts["ItemsBroken"], 0);
}

TEST_F(Breaking, ThePlayerSpeaksForThePetsClothAndAGoneOwnerIsPassedOver) {
    scene.BringPet();
    ItemsEntity& vest = scene.Give("petCloth", 0, "Vest");
    // Low durability set by hand, so the 5 damage below is more than enough to wear the vest out.
    vest.AddDurability(1, 1);
    vest.isRepairable(true);
    vest.AddOwner(Pet);
    ItemsEntity& rifle = scene.Give("chest", 0, "Rifle");
    rifle.isRepairable(true);
    rifle.AddOwner(Stranger); // no Game entity: left the scene
    Frame();
    EXPECT_TRUE(ItemsContextExtension::DamageItem(vest, 5));
    EXPECT_TRUE(ItemsContextExtension::DamageItem(rifle, 500));
    Frame();
    Frame();
    EXPECT_TRUE(vest.isBroken());
    EXPECT_TRUE(rifle.isBroken());
    // The gone owner is passed over for the change of weapons alone. The rifle's message is still
    // spoken by the player and its break still counted, hence two texts here and a total of 2
    // below.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Message.ClothIsBroken", "Message.WeaponIsBroken"}));
    EXPECT_TRUE(CommandsOf(Stranger).empty());
    EXPECT_EQ(statistics.counts["ItemsBroken"], 2);
}

TEST_F(Breaking, ABagOnThePlayersSpineClosesItsLostBackpackCells) {
    // The player's backpack is a dynamic container: its cells are a view of its pool.
    StorekeeperEntity& backpack = *scene.containers.at("backpack");
    backpack.AddCellsPool(backpack.cells().Array);
    ItemsEntity& bag = scene.Give("spine", 0, "Sack");
    // The list holds cell indices of the backpack, so cells 1 and 3 close while cell 0 stays open.
    bag.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{1, 3}));
    Frame();
    EXPECT_TRUE(scene.Cell("backpack", 1).IsBroken());
    EXPECT_TRUE(scene.Cell("backpack", 3).IsBroken());
    EXPECT_FALSE(scene.Cell("backpack", 0).IsBroken());
    EXPECT_TRUE(backpack.isChanged());

    // The worn bag loses another cell.
    bag.brokenCells().List->push_back(0);
    // The list is shared and was changed in place, which the entity cannot notice. Replacing the
    // component with the same list is what reports the change to the system.
    bag.ReplaceBrokenCells(bag.brokenCells().List);
    Frame();
    EXPECT_TRUE(scene.Cell("backpack", 0).IsBroken());

    // A bag on the pet's spine and a bag without a list leave the player's backpack alone.
    scene.BringPet();
    ItemsEntity& other = scene.Give("petSpine", 0, "Saddlebag");
    other.AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{2}));
    bag.RemoveBrokenCells();
    // Replacing the owner touches the bag once more while it has no list, so the system meets that
    // case too.
    bag.ReplaceOwner(Player);
    Frame();
    // Cell 2 is the one named by the pet's saddlebag, so it would be broken here if that list had
    // reached the player's backpack.
    EXPECT_FALSE(scene.Cell("backpack", 2).IsBroken());
}

} // namespace

namespace {

TEST_F(Breaking, TheEquippedWeaponIsTheFirstCellOfItsKindsContainerAndAMissingContainerThrows) {
    // The melee container exists but its cell is empty, which gives null. A container that does
    // not exist throws instead, so callers have two different outcomes to handle.
    EXPECT_EQ(equipment.GetEquippedWeapon(Player, Ecs::Shared::EWeaponType::Melee), nullptr);
    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    ItemsEntity& rifle = scene.Give("ranged", 0, "Rifle");
    EXPECT_EQ(equipment.GetEquippedWeapon(Player, Ecs::Shared::EWeaponType::Melee), &knife);
    EXPECT_EQ(equipment.GetEquippedWeapon(Player, Ecs::Shared::EWeaponType::Ranged), &rifle);
    // This scene gives the player no fists container, and None has no container at all.
    try {
        equipment.GetEquippedWeapon(Player, Ecs::Shared::EWeaponType::Fists);
        // Reached only when the call above did not throw; without it the test would pass silently
        // in that case.
        ADD_FAILURE() << "no fists container";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Container \"Fists\" for owner \"" + Player.ToString() + "\" was not found!");
    }
    EXPECT_THROW(equipment.GetEquippedWeapon(Player, Ecs::Shared::EWeaponType::None), Platform::Exception);
}

} // namespace

} // namespace BreakReactionsTest
