// The two verdicts of a piece under the cursor: where it stands (the building area, its rules, the
// scene's colliders) and what it costs (cheats, level, quest, limit, resources), with the source
// of payment a new piece gets.

#include "BuildingWorld.h"

#include "character/Character.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/LogSink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingResourcesChecker.h"
#include "world/building/placement/BuildingValiditySystems.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/BuildingAmountController.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/ShippedBuildingTemplates.h"

#include "support/economy/CountingInventory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ValidityTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Support::Building::BuildingWorld;

using Nodes = std::vector<BoundsMaskExpressionNode>;

// Fixture for the collision verdict: a world with the earth laid, a 20 by 20 building area, and
// the judging system bound to that world and to a physics world. Tests call Judge on a piece
// directly or run the system through Activate and Execute.
struct Validity : ::testing::Test, BuildingWorld {
    Validity() {
        BuildingExtensions::CreateEarth(building);
        building.SetBuildingSettings(true, Platform::Vector2Int{20, 20}, CameraLimit{});
    }

    // A piece made by the factory whose one rule asks for the ground under its foot.
    BuildingEntity& Standing(const Vector3& at) {
        BuildingEntity& piece = factory.Create(BuildingId("Floor"), at, 0.0f);
        // Replacing the mask drops the rule the factory gave, so the placement verdict hangs on
        // one box, reaching 0.1 to each side of the foot, that must find Ground. With the earth
        // laid this rule holds, which leaves the area and the colliders to decide.
        piece.ReplaceBoundsMask(std::make_shared<Nodes>(
            Nodes{{false, false, {BoundsMask{{{0.0f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}}, EGroundMask::Ground, {}}}}}));
        return piece;
    }

    // Declared before the system built from it: members are made in this order and torn down in
    // reverse, so the system does not outlive the physics world.
    Platform::Physics::PhysicsWorld physics{layers};
    CheckCollisionBuildingSystem collisions{{building, physics, layers}};
};

// The foot's place alone does not decide. x = 10.01 fails because the box reaches 0.5 further, to
// 10.51, while z = -10.01 passes because the box is thin on that axis and ends at -10.11, still
// inside -10.5.
TEST_F(Validity, TheBuildingAreaHoldsTheWholeBox) {
    // Area (20, 20): x and z from -10.5 to 10.5, height from -5 to 5. The floor's box is 1 x 2 x 0.2
    // above its foot.
    struct Case {
        Vector3 at;
        EBuildingFailingReason verdict;
    };
    const std::vector<Case> cases = {
        {{9.9f, 0.0f, 0.0f}, EBuildingFailingReason::Success},             // ends at x = 10.4
        {{10.01f, 0.0f, 0.0f}, EBuildingFailingReason::FailedDuePosition}, // ends at 10.51
        {{0.0f, 3.1f, 0.0f}, EBuildingFailingReason::FailedDuePosition},   // reaches 5.1
        {{0.0f, 0.0f, -10.01f}, EBuildingFailingReason::Success},          // z from -10.11 to -9.91
    };
    for (const Case& c : cases) {
        BuildingEntity& piece = Standing(c.at);
        collisions.Judge(piece);
        EXPECT_EQ(piece.failingReason().Collisions, c.verdict) << c.at.x << "," << c.at.y << "," << c.at.z;
        // Air is expected in the failing cases too: a piece refused for its position carries no
        // ground kind, unlike one whose rule failed.
        EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Air);
        // Removed before the next case, so that a piece is not judged against the one before it.
        piece.Destroy();
    }
}

TEST_F(Validity, AFailedRuleTellsTheGroundKindOfTheFirstBox) {
    BuildingEntity& piece = Standing({0.0f, 0.0f, 0.0f});
    // The new rule wants a Platform three units to the side, where there is just the earth. The
    // piece stands well inside the area with no foreign collider near, so the refusal can come
    // from the rule alone.
    piece.ReplaceBoundsMask(std::make_shared<Nodes>(
        Nodes{{false, false, {BoundsMask{{{3.0f, 0.0f, 0.0f}, {0.1f, 0.1f, 0.1f}}, EGroundMask::Platform, {}}}}}));
    collisions.Judge(piece);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDuePlacement);
    EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Platform);
    // The resource verdict is left as it was.
    EXPECT_EQ(piece.failingReason().Resources, EBuildingFailingReason::FailedDueNotCheckedYet);
}

TEST_F(Validity, ThePiecesOwnCollidersNeverCrowdOutAnotherOne) {
    BuildingEntity& piece = Standing({0.0f, 0.0f, 0.0f});
    Platform::Engine::SceneObject& view = piece.behaviour().Component->Owner();
    // The colliders are 0.5 high and centred at height 1, so they fill 0.75 to 1.25 within the
    // piece's own 0 to 2. As children of its view they must be skipped, or the piece would collide
    // with itself.
    for (int i = 0; i < 8; ++i)
        view.CreateChild("Own" + std::to_string(i))
            .AddBehaviour<Platform::Physics::BoxCollider>(physics, Vector3{0.0f, 1.0f, 0.0f},
                                                          Vector3{0.5f, 0.5f, 0.5f});
    collisions.Judge(piece);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::Success);

    // A ninth collider, not the piece's own, after the eight.
    Platform::Engine::SceneObject& crate = main.CreateObject("Crate");
    // Same place and size as the eight, but on an object of its own. A query that kept no more
    // than eight hits could return just the piece's own colliders and miss this one.
    crate.AddBehaviour<Platform::Physics::BoxCollider>(physics, Vector3{0.0f, 1.0f, 0.0f}, Vector3{0.5f, 0.5f, 0.5f});
    // Puts the verdict back to the values a new piece starts with, so the second judgement begins
    // from the same state as the first.
    BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDueNotCheckedYet,
                                                  EGroundMask::Air);
    collisions.Judge(piece);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDueCollision);
}

// The slab is 1 high and centred at -0.5, so its top is at 0, and its 2 by 2 footprint lies under
// the whole piece. Plain contact with what a piece stands on must not count as a collision.
TEST_F(Validity, AColliderTouchingFromBelowIsNotSeen) {
    BuildingEntity& piece = Standing({0.0f, 0.0f, 0.0f});
    // A slab whose top is the piece's bottom: the query is raised and shrunk.
    main.CreateObject("Slab").AddBehaviour<Platform::Physics::BoxCollider>(physics, Vector3{0.0f, -0.5f, 0.0f},
                                                                           Vector3{2.0f, 1.0f, 2.0f});
    collisions.Judge(piece);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::Success);
}

// The base's yard is bare earth: every station the player builds there must stand on it, and not
// where another piece stands already (a campfire built at the spot).
TEST_F(Validity, TheShippedStationsStandOnBareEarthButNotOnAnotherPiece) {
    const std::shared_ptr<BuildingPrefabsDatabase> shipped = ShippedBuildingTemplates();
    // Sets up a shipped piece in steps that depend on each other: the view is made and placed, the
    // template fills it, and the behaviour found on it then builds the entity.
    const auto place = [&](const std::string& id, const Vector3& at) -> BuildingEntity& {
        const BuildingPrefab* prefab = shipped->Find(BuildingId(id));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda must
        // return a piece. A missing template is reported here and the null is guarded below.
        EXPECT_NE(prefab, nullptr) << id;
        Platform::Engine::SceneObject& view = main.CreateObject(id);
        view.LocalPosition(at);
        if (prefab != nullptr) prefab->Prefab(view);
        BuildingEntity& piece = *building.CreateEntity();
        if (auto* behaviour = view.GetBehaviour<BuildingPrefabBehaviour>()) behaviour->Build(piece);
        return piece;
    };
    BuildingEntity& campfire = place("Station.Campfire", {-5.0f, 0.0f, -5.0f});
    collisions.Judge(campfire);
    ASSERT_EQ(campfire.failingReason().Collisions, EBuildingFailingReason::Success);
    // Added only after its own verdict. From here on the octree holds the campfire, so the rules
    // of the later pieces can find it.
    OctreeExtensions::AddToWorld(building, campfire);
    for (const char* id : {"Station.Workbench", "Station.WaterFiller"}) {
        SCOPED_TRACE(id);
        // This piece is not added to the octree, so the second station can be judged at the same
        // spot without meeting the first.
        BuildingEntity& free = place(id, {3.0f, 0.0f, 3.0f});
        collisions.Judge(free);
        EXPECT_EQ(free.failingReason().Collisions, EBuildingFailingReason::Success);
        // Half a unit from the campfire's centre. The expected verdict is FailedDuePlacement, not
        // FailedDueCollision: the station's own rules turn the spot down.
        BuildingEntity& taken = place(id, {-5.5f, 0.0f, -5.0f});
        collisions.Judge(taken);
        EXPECT_EQ(taken.failingReason().Collisions, EBuildingFailingReason::FailedDuePlacement);
    }
}

TEST(ValidityWithoutPlan, NoBuildingSettingsMeansTheAreaIsUnknown) {
    // A world of its own, since the Validity fixture sets the area in its constructor. Without
    // settings there is nothing to measure against, and the piece is refused even at the origin.
    BuildingWorld world;
    BuildingExtensions::CreateEarth(world.building);
    Platform::Physics::PhysicsWorld physics{world.layers};
    CheckCollisionBuildingSystem collisions{{world.building, physics, world.layers}};
    BuildingEntity& piece = world.factory.Create(BuildingId("Floor"), {}, 0.0f);
    // Capture starts after the piece is made, so the one error counted below comes from Judge.
    Platform::LogCapture log;
    collisions.Judge(piece);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDuePosition);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(Validity, TheSystemsJudgeANewPieceOnceEachAndOnlyWhatWasReset) {
    // Gives fixed answers and counts the calls to Check. FailedDueLimit is as much a finished
    // verdict as Success, so a later Execute must not ask for it again.
    struct Counting final : IBuildingResourcesChecker {
        EBuildingFailingReason CanUpgrade(const BuildingId&) override { return EBuildingFailingReason::Success; }
        EBuildingFailingReason Check(const BuildingId&) override {
            ++checks;
            return EBuildingFailingReason::FailedDueLimit;
        }
        EBuildingSource GetSource(const BuildingId&) override { return EBuildingSource::Resources; }
        int checks = 0;
    } counting;
    CheckResourcesBuildingSystem costs{{building, counting}};
    // Both are activated before the piece exists, so that its creation is a change they can pick
    // up.
    collisions.Activate();
    costs.Activate();

    BuildingEntity& piece = Standing({0.0f, 0.0f, 0.0f});
    collisions.Execute();
    costs.Execute();
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::Success);
    EXPECT_EQ(piece.failingReason().Resources, EBuildingFailingReason::FailedDueLimit);
    EXPECT_EQ(counting.checks, 1);

    // A move resets only the collision verdict; the cost is not judged again.
    piece.ReplacePosition({30.0f, 0.0f, 0.0f});
    // At x = 30 the piece is far past the edge at 10.5, so the new verdict differs from the old
    // one and shows that it was judged again.
    BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDueNotCheckedYet,
                                                  EGroundMask::Air);
    collisions.Execute();
    costs.Execute();
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDuePosition);
    EXPECT_EQ(piece.failingReason().Resources, EBuildingFailingReason::FailedDueLimit);
    EXPECT_EQ(counting.checks, 1);
    collisions.Deactivate();
    costs.Deactivate();
}

// Both reasons and the ground kind are read from one verdict, so a writer of one part has to carry
// the others over. Otherwise the collision and cost systems would wipe each other's results.
TEST(VerdictWriters, EachKeepsWhatItDoesNotWrite) {
    BuildingWorld world;
    BuildingEntity& piece = *world.building.CreateEntity();
    // First write on a piece with no verdict: the parts not written start as not checked, with the
    // kind Air.
    BuildingExtensions::SetResourceFailingReason(piece, EBuildingFailingReason::Success);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDueNotCheckedYet);
    EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Air);
    BuildingExtensions::SetCollisionFailingReason(piece, EBuildingFailingReason::FailedDuePlacement,
                                                  EGroundMask::Platform);
    EXPECT_EQ(piece.failingReason().Resources, EBuildingFailingReason::Success);
    EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Platform);
    BuildingExtensions::SetResourceFailingReason(piece, EBuildingFailingReason::FailedDueLimit);
    EXPECT_EQ(piece.failingReason().Collisions, EBuildingFailingReason::FailedDuePlacement);
    EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Platform);
    // Writes both reasons at once and, unlike the resource writer, does not keep the kind:
    // Platform turns back to Air.
    BuildingExtensions::SetFailingReason(piece, EBuildingFailingReason::Success);
    EXPECT_TRUE(piece.failingReason().IsSuccess());
    EXPECT_EQ(piece.failingReason().Mask, EGroundMask::Air);
}

// The player's goods: item counts in the inventory and chest.
class Goods final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    using ItemId = Zelk::Storekeeper::ItemId;
    // Reports the whole quantity as added but stores nothing; tests fill counts by hand.
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId& item) override {
        const auto found = counts.find(item.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const ItemId&) override { return Zelk::Storekeeper::ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
    std::map<std::string, std::int32_t> counts;
};

using Support::Economy::TradeCounts;

class Store final : public Trade::IStore {
public:
    bool IsAffordable(const Trade::ProductId& id) override { return affordable.contains(id.Value()); }
    // Both forms of Buy drop the callback uncalled, so a test must not wait for a purchase to
    // finish.
    void Buy(const Trade::ProductId&, Trade::PurchaseCallback) override {}
    void Buy(const Trade::ProductId&, std::int32_t, Trade::PurchaseCallback) override {}
    std::set<std::string> affordable;
};

class Quests final : public Support::Analytics::NullStatistics {
public:
    // The key is looked up whole, so a test has to insert the full key the checker asks for,
    // prefix included.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        entry.Count = completed.contains(key) ? 1 : 0;
        return entry;
    }
    std::set<std::string> completed;
};

// Fixture for the cost verdict: a real checker over a small catalogue, with goods, trade items,
// store and quests set by hand. Tests change these or the player's level between calls and expect
// the next Check to see it, so the checker must not keep old answers.
struct Costs : ::testing::Test {
    Costs() {
        umpire.InitializeEntityIndices();
        building.InitializeEntityIndices();
        umpire.isPlayer(true);
        sheet = std::make_shared<Ecs::Umpire::Character>();
        // Level 3 lies between the bench's 2 and the oak bench's 5, so by default the first passes
        // and the second fails.
        sheet->Level = 3;
        umpire.playerEntity()->AddCharacter(sheet);
    }
    ~Costs() override { building.DestroyAllEntities(); }

    BuildingEntity& Placed(const char* id) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddBuildingId(BuildingId(id));
        return piece;
    }

    // The bench carries a level, a price, a product and an upgrade; the lamp has a quest; the post
    // has none of these. In this JSON library a braced list of string-led pairs becomes an object,
    // so the extra braces around the records and the ingredient are what make them arrays.
    std::shared_ptr<BuildingsDatabaseAsset> database = BuildingsDatabaseAsset::Read(
        nlohmann::json{{"Buildings",
                        {{{"Id", "Bench"},
                          {"Type", "Furniture"},
                          {"Amount", 1},
                          {"RequiredLevel", 2},
                          {"Ingredients", {{{"Item", "Wood"}, {"Quantity", 3}}}},
                          {"Product", "Bench.Pack"},
                          {"Upgrade", "Bench.Oak"}},
                         {{"Id", "Bench.Oak"}, {"Type", "Furniture"}, {"Amount", 1}, {"RequiredLevel", 5}},
                         {{"Id", "Lamp"}, {"Type", "Furniture"}, {"Amount", 3}, {"RequiredQuest", "Lights"}},
                         {{"Id", "Post"}, {"Type", "Structure"}, {"Amount", 9}}}},
                       {"BuildingSettings", {{"Tabs", {"Structure", "Furniture"}}}}},
        "buildings.json");
    UmpireContext umpire;
    BuildingContext building;
    std::shared_ptr<Ecs::Umpire::Character> sheet;
    Goods goods;
    TradeCounts trade;
    Store store;
    Quests quests;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Ecs::Building::Ui::BuildingAmountController amount{{sharedProvider, building, *database}};
    // Declared last because it is built from the members above, the amount controller among them.
    BuildingResourcesChecker checker{{goods, trade, *database, umpire, building, store, amount, quests}};
};

TEST_F(Costs, TheFirstFailingTestWins) {
    // The bench is under the cursor: one of the one allowed.
    Placed("Bench");
    // The level, the limit and the quest all pass here, so the missing wood is what fails. The
    // price is 3: with 2 it still fails, with 3 it passes.
    EXPECT_EQ(checker.Check(BuildingId("Bench")), EBuildingFailingReason::FailedDueTheResources);
    goods.counts["Wood"] = 2;
    EXPECT_EQ(checker.Check(BuildingId("Bench")), EBuildingFailingReason::FailedDueTheResources);
    goods.counts["Wood"] = 3;
    EXPECT_EQ(checker.Check(BuildingId("Bench")), EBuildingFailingReason::Success);

    // One placed and the new one: over the amount.
    Placed("Bench");
    // The wood is still 3, so the only failure is two benches against an amount of 1. The piece
    // under the cursor counts as one, which is why a single bench passed above.
    EXPECT_EQ(checker.Check(BuildingId("Bench")), EBuildingFailingReason::FailedDueLimit);
    // The level comes before the limit.
    sheet->Level = 1;
    EXPECT_EQ(checker.Check(BuildingId("Bench")), EBuildingFailingReason::FailedDuePlayerLevel);

    // The quest: done when its counter is above 0.
    EXPECT_EQ(checker.Check(BuildingId("Lamp")), EBuildingFailingReason::FailedDueQuest);
    quests.completed.insert("Quest.Complete.Lights");
    EXPECT_EQ(checker.Check(BuildingId("Lamp")), EBuildingFailingReason::Success);
}

TEST_F(Costs, CheatsPassEverythingAndNoPlayerFailsTheLevel) {
    Placed("Bench");
    Placed("Bench");
    // Two benches, level 0 and no wood: level, limit and resources would each fail, so the Success
    // below is due to the cheats alone.
    sheet->Level = 0;
    building.isCheatsEnabled(true);
    EXPECT_EQ(checker.Check(BuildingId("Bench")), EBuildingFailingReason::Success);
    // The second checker reads the same building context, so cheats left on would let it pass too.
    building.isCheatsEnabled(false);

    UmpireContext empty;
    BuildingResourcesChecker lonely{{goods, trade, *database, empty, building, store, amount, quests}};
    EXPECT_EQ(lonely.Check(BuildingId("Post")), EBuildingFailingReason::FailedDuePlayerLevel);
}

TEST_F(Costs, TheSourceOfPaymentAndWhatATradeItemPasses) {
    Placed("Bench");
    struct Case {
        std::int32_t held; // trade items of the bench
        std::int32_t wood; // in inventory and chest
        bool affordable;   // the bench's product
        EBuildingSource source;
        EBuildingFailingReason verdict;
    };
    // The rows follow the order in which a source wins: a held trade item needs no wood, enough
    // wood goes before an affordable product, and the product comes last. Check fails for
    // resources just in the row where no source is left.
    const std::vector<Case> cases = {
        {1, 0, false, EBuildingSource::Inventory, EBuildingFailingReason::Success},
        {0, 3, true, EBuildingSource::Resources, EBuildingFailingReason::Success},
        {0, 0, true, EBuildingSource::Paid, EBuildingFailingReason::Success},
        {0, 0, false, EBuildingSource::Failed, EBuildingFailingReason::FailedDueTheResources},
    };
    for (const Case& c : cases) {
        trade.counts["Bench"] = c.held;
        goods.counts["Wood"] = c.wood;
        store.affordable.clear();
        if (c.affordable) store.affordable.insert("Bench.Pack");
        EXPECT_EQ(checker.GetSource(BuildingId("Bench")), c.source) << c.held << c.wood << c.affordable;
        EXPECT_EQ(checker.Check(BuildingId("Bench")), c.verdict) << c.held << c.wood << c.affordable;
    }
    // A piece without ingredients is always payable from resources.
    EXPECT_EQ(checker.GetSource(BuildingId("Post")), EBuildingSource::Resources);
}

TEST_F(Costs, AnUpgradeIsCheckedAsItsOwnEntry) {
    // The post names no upgrade, so there is nothing to judge and the verdict stays at not
    // checked.
    EXPECT_EQ(checker.CanUpgrade(BuildingId("Post")), EBuildingFailingReason::FailedDueNotCheckedYet);
    // The oak bench needs level 5.
    EXPECT_EQ(checker.CanUpgrade(BuildingId("Bench")), EBuildingFailingReason::FailedDuePlayerLevel);
    sheet->Level = 5;
    // No wood is held, so the plain bench's ingredients are not asked for; the oak bench has none
    // of its own.
    EXPECT_EQ(checker.CanUpgrade(BuildingId("Bench")), EBuildingFailingReason::Success);
}

} // namespace

} // namespace ValidityTest
