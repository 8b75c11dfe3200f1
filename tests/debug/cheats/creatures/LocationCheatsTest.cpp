// The location's cheats: the radar's radius, the turret's aim, the noise, the clearing of loot and
// life, and what each does when the part it works on is missing.

#include "CreatureCheatsWorld.h"

#include "debug/cheats/creatures/CombatCheats.h"
#include "debug/cheats/creatures/LootCheats.h"
#include "economy/lootbox/LootboxFactory.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Radar/RadarContext.h"
#include "ecs/Radar/RadarEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/CellModel.h"
#include "support/core/ManualTime.h"
#include "support/economy/LootboxSlots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace LocationCheatsTest {

using CheatFixture::Must;
using CreatureCheatsWorld::ETeam;
using Ecs::Structures::EStructureOperate;
using Platform::Engine::SceneObject;

// Tests the location's cheats one by one, some through direct calls and some through the controls
// they draw. The radar needs only its own context. The other tests build on the World location,
// where LocationCheats adds finding and pressing a control by its label, and ClearLocation adds
// the storage and item contexts. A cheat must run Create on the drawer before Press can find its
// button. Results are read from the entities the cheat changed, from the capture or from the
// recorded popup calls.
TEST(RadarCheat, StepsByFiveNeverBelowOneAndKeepsTheRest) {
    RadarContext radar;
    Ui::Cheats::RadarCheat cheat{radar};
    Platform::LogCapture capture;
    // Without settings nothing is made up.
    cheat.Radar(-5.0f);
    EXPECT_FALSE(radar.hasRadarSettings());
    auto curve = std::make_shared<const Platform::Tween::AnimationCurve>();
    radar.SetRadarSettings(4.0f, 120.0f, curve);
    // Each step starts from the radius the last one left: 4 - 5 gives -1 and is raised to 1, then
    // 1 + 5 = 6 and 6 + 5 = 11.
    for (const auto& [delta, radius] :
         std::vector<std::pair<float, float>>{{-5.0f, 1.0f}, {5.0f, 6.0f}, {5.0f, 11.0f}}) {
        cheat.Radar(delta);
        EXPECT_FLOAT_EQ(radar.radarSettings().Radius, radius);
    }
    EXPECT_FLOAT_EQ(radar.radarSettings().UiRadius, 120.0f);
    // The curve is compared as a pointer: the same shared object must survive every step, not an
    // equal copy.
    EXPECT_EQ(radar.radarSettings().TransparencyCurve, curve);
}

class LocationCheats : public ::testing::Test, protected CreatureCheatsWorld::World {
protected:
    // Searches depth first and returns the first match, testing a child before its own subtree. If
    // two controls share a name, the one drawn earlier wins.
    SceneObject* Find(const SceneObject& parent, const std::string& name) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            SceneObject& child = parent.Child(i);
            if (child.Name() == name) return &child;
            if (SceneObject* found = Find(child, name)) return found;
        }
        return nullptr;
    }
    void Press(const std::string& label) { Click(Must(Find(root, label))); }

    // The vision is added here so that each test knows the angle before the cheat touches it.
    GameEntity& Turret(float angle) {
        GameEntity& turret = Npc("Npc.Turret", ETeam::Player, {ETeam::Mutants});
        turret.AddVision(angle, 10.0f, 0.5f, 1.0f);
        return turret;
    }
};

TEST_F(LocationCheats, SuperAimWidensTheFirstTurretAndGivesBackTheAngleOfTheFirstSwitch) {
    GameEntity& turret = Turret(60.0f);
    Ui::Cheats::TurretCheats cheat{game};
    cheat.Create(drawer);
    auto seen = game.CreateCollector(GameMatcher::Vision());
    // Creating the turret may already have been collected, so clearing leaves only what the press
    // causes.
    seen->ClearCollectedEntities();
    Press("SuperAim [ ]");
    EXPECT_FLOAT_EQ(turret.vision().Angle, 180.0f);
    // Changed in place, then replaced with itself: the sight systems see it.
    EXPECT_EQ(seen->count(), 1);
    // The control keeps its object name after the toggle, so the same label finds it for switching
    // off.
    Press("SuperAim [ ]");
    EXPECT_FLOAT_EQ(turret.vision().Angle, 60.0f);
    // A later turret with another angle gets the first one's back.
    turret.Destroy();
    // The first turret must be gone before this one is made, or the cheat would go on working on
    // it. Switching on widens 90 to 180, and switching off then gives 60, the angle remembered
    // from the first switch.
    GameEntity& next = Turret(90.0f);
    cheat.SwitchAim(true);
    cheat.SwitchAim(false);
    EXPECT_FLOAT_EQ(next.vision().Angle, 60.0f);
}

TEST_F(LocationCheats, SuperAimWithoutATurretLogsAndTakesNoAngle) {
    Ui::Cheats::TurretCheats cheat{game};
    capture.Clear();
    cheat.SwitchAim(true);
    EXPECT_EQ(Warnings().size(), 1u);
    // The remembered angle stays 0 because there was no vision to read it from.
    EXPECT_EQ(cheat.StartAngle(), 0.0f);
}

TEST_F(LocationCheats, TheNoiseIsTheMutantsNearThePlayer) {
    CoreTests::ManualTime time;
    // Set before any press, since each noise takes its timestamp from this clock.
    time.SetRealtimeSinceStartup(12.0);
    Ui::Cheats::CreateNoiseSourceCheats cheat{game, time};
    cheat.Create(drawer);
    EXPECT_EQ(Must(ViewOf(Must(Find(root, "Create Noise Source")))._buttonText.Get()).FontSize(), 24);
    // Twenty presses check the placement many times over, and each must make its own entity, since
    // exactly 20 are expected below.
    for (int i = 0; i < 20; ++i) Press("Create Noise Source");
    const auto noises = game.GetGroup(GameMatcher::NoiseSource()).GetEntities();
    ASSERT_EQ(noises.size(), 20u);
    for (GameEntity* noise : noises) {
        EXPECT_FLOAT_EQ(noise->loudness().Amount, 100.0f);
        EXPECT_FLOAT_EQ(noise->loudness().Radius, 25.0f);
        EXPECT_FLOAT_EQ(noise->duration().Value, 8.0f);
        EXPECT_FLOAT_EQ(noise->noiseSource().Timestamp, 12.0f);
        EXPECT_EQ(noise->noiseSourceCreatorTeam().Value, ETeam::Mutants);
        const Platform::Vector3 at = noise->position().Vector;
        EXPECT_FLOAT_EQ(at.y, 1.0f);
        // The distance is taken on the ground plane from the player at x 10, z 20 and may reach 4.
        // The small margin absorbs float rounding.
        EXPECT_LE(std::hypot(at.x - 10.0f, at.z - 20.0f), 4.0f + 1e-4f);
    }
}

TEST_F(LocationCheats, TheBurglarButtonsOpenItsWindowAndFillAFreeCrateSlotOfTheirGrade) {
    Support::Economy::LootboxSlotParts parts;
    Ecs::Lootbox::LootboxFactory lootboxes{parts.Needs()};
    // One crate row per grade, so the grade of the pressed button alone decides which id can land
    // in the slot.
    for (const auto& [id, grade] : std::vector<std::pair<std::string, Zelk::Storekeeper::EGrade>>{
             {"Crate.Rare", Zelk::Storekeeper::EGrade::Rare}, {"Crate.Epic", Zelk::Storekeeper::EGrade::Epic}}) {
        Trade::LootCrateEntry row;
        row.Id = Ecs::Lootbox::LootCrateId(id);
        row.Chance = 1.0f;
        row.Grade = grade;
        parts.crates.AddContent(row, "test");
    }
    // This is the only slot, which is why the second crate press below must fail.
    LootboxEntity& slot = lootboxes.CreateEmpty(0, Ui::Styles::ELootCrateState::Empty);
    Ui::Cheats::BurglarCheats cheat{popups.opener, lootboxes};
    cheat.Create(drawer);
    const SceneObject& row = Must(Find(root, ".Group"));
    ASSERT_EQ(row.ChildCount(), 4u);
    Click(row.Child(0));
    EXPECT_EQ(popups.opener.calls, (std::vector<std::string>{"Open Ui::Inventory::BurglarWindow"}));
    // Queued before the epic press, the only one in this test that fills a slot.
    parts.random.PushFloat(0.5f);
    Click(row.Child(2));
    EXPECT_EQ(slot.lootCrateId().Value, Ecs::Lootbox::LootCrateId("Crate.Epic"));
    // No free slot left: the rare crate finds no room and nothing changes.
    Click(row.Child(1));
    EXPECT_EQ(slot.lootCrateId().Value, Ecs::Lootbox::LootCrateId("Crate.Epic"));
}

// The constructor body runs after the members are built, so the item indices exist and the buttons
// are drawn before a test starts. Tests fill the contexts afterwards, so the cheat must look at
// them when pressed, not when created.
class ClearLocation : public LocationCheats {
protected:
    ClearLocation() {
        items.InitializeEntityIndices();
        cheat.Create(drawer);
    }

    // A container of that kind holding one item per cell, and the items.
    std::vector<ItemsEntity*> Container(bool playerProperty, int count) {
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        std::vector<ItemsEntity*> made;
        for (int i = 0; i < count; ++i) {
            // The counter runs on across calls, so ids never repeat within a test: two player
            // items take 1 and 2, and three loot items take 3 to 5.
            const Zelk::Storekeeper::ItemInstanceId instance(++nextItem, Zelk::Storekeeper::ItemId("Planks"));
            ItemsEntity& item = *items.CreateEntity();
            // The entity carries the same id and target as the cell's content, which is the only
            // link between the two.
            item.AddItemInstanceId(instance.Id, instance.Target);
            auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(nextItem),
                                                                       Zelk::Storekeeper::ContainerId(1), i);
            cell->Set(instance, 1);
            cells->push_back(cell);
            made.push_back(&item);
        }
        // An empty cell and a missing one find no item.
        cells->push_back(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(999),
                                                                        Zelk::Storekeeper::ContainerId(1), count));
        cells->push_back(nullptr);
        StorekeeperEntity& holder = *storekeeper.CreateEntity();
        holder.AddCells(cells);
        // This flag on the holder, not anything on the items, tells the player's storage from
        // loot.
        holder.isPlayerProperty(playerProperty);
        return made;
    }

    StorekeeperContext storekeeper;
    ItemsContext items;
    std::int32_t nextItem = 0;
    // Declared last because it is built from the contexts above, and members are initialised in
    // declaration order.
    Ui::Cheats::ClearLocationCheats cheat{popups.opener, storekeeper, items, umpire, structure};
};

TEST_F(ClearLocation, ClearLootDestroysAllButThePlayersItemsAndUsesEveryStructure) {
    const std::vector<ItemsEntity*> players = Container(true, 2);
    const std::vector<ItemsEntity*> loot = Container(false, 3);
    // Has neither an operate state nor a signal, so the cheat has to add both. The locked one
    // below already has them and must be updated instead.
    StructureEntity& bare = *structure.CreateEntity();
    StructureEntity& locked = *structure.CreateEntity();
    locked.AddOperate(static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Locked) |
                                                     static_cast<int>(EStructureOperate::Broken)));
    locked.AddSignal(0.0);
    Press("Clear loot");
    for (ItemsEntity* item : players) EXPECT_FALSE(item->isDestroyed());
    for (ItemsEntity* item : loot) EXPECT_TRUE(item->isDestroyed());
    EXPECT_EQ(bare.operate().Type, EStructureOperate::Used);
    // Used is added to the flags already there; overwriting them would lose Locked and Broken.
    EXPECT_EQ(static_cast<int>(locked.operate().Type), static_cast<int>(EStructureOperate::Locked) |
                                                           static_cast<int>(EStructureOperate::Broken) |
                                                           static_cast<int>(EStructureOperate::Used));
    for (StructureEntity* each : {&bare, &locked}) EXPECT_EQ(each->signal().Value, 1.0);
}

TEST_F(ClearLocation, KillAllReachesFriendsAndTheDogButNotThePlayer) {
    // Three different teams, only one of them hostile to the player, show that the cheat doesn't
    // filter by quarrel.
    GameEntity& enemy = Npc("Crazy", ETeam::Mutants, {ETeam::Player});
    GameEntity& friendly = Npc("Mechanic", ETeam::Survivors, {});
    GameEntity& dog = Npc("Dog", ETeam::Pet, {ETeam::Mutants});
    // A sheet without a health queue is not a creature that can die: skipped, not a crash.
    UmpireEntity& bare = *umpire.CreateEntity();
    Press("KillAll");
    for (GameEntity* agent : {&enemy, &friendly, &dog}) EXPECT_EQ(Queued(*agent), (std::vector<float>{-100000.0f}));
    EXPECT_TRUE(Queued(*player).empty());
    // Skipping also means that no queue is added to the sheet.
    EXPECT_FALSE(bare.hasHealthModification());
}

} // namespace LocationCheatsTest
