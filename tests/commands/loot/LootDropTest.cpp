/*
 * Sends loot through a test world and checks where the piles come to lie, how they fly there and
 * how long they are held. A drop takes the body's position, a list of entries and a player that
 * may be null. It draws a yaw per entry, sets close spots apart and makes pile entities whose
 * animators carry them from the body over later frames. Random values have to be pushed before the
 * drop that draws them, and Frame moves delayed pool answers, delays and flights on. The last
 * tests drive the drop from outside, through the system for dead creatures and the handler for
 * inventory items.
 */
#include "LootWorld.h"

#include "items/storekeeper/CellModel.h"
#include "platform/core/LogSink.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace LootTests {
namespace {

using Blueprints::Ingredient;
using Ecs::Loot::LootAnimatorBehaviour;
using Ecs::Loot::LootCreateAtEarthProcessor;
using Zelk::Storekeeper::ItemId;

// The checks are non-fatal and go axis by axis, so one wrong vector reports its bad axes and the
// test goes on. Failures point at these lines, which is why the loops set a SCOPED_TRACE to name
// the row.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The piles in creation order.
std::vector<StructureEntity*> Piles(StructureContext& structures) {
    // Stored items are the mark of a pile. The outdoor structure lives in the same context and
    // would be counted without this filter.
    std::vector<StructureEntity*> piles;
    for (StructureEntity* entity : structures.GetEntities()) {
        if (entity->hasStoredItems()) piles.push_back(entity);
    }
    return piles;
}

// The pile must have its additional behaviours, with the loot animator at the front. The cast
// result is dereferenced directly, so this is no way to ask whether a pile has an animator.
LootAnimatorBehaviour& AnimatorOf(const StructureEntity& pile) {
    return *dynamic_cast<LootAnimatorBehaviour*>(pile.additionalBehaviours().References->front().Get());
}

// GoogleTest builds a new fixture for each test, so entities, pushed random values and logs do not
// carry over. Tests that loop over independent rows make their own LootWorld inside the loop for
// the same reason.
struct DropTest : ::testing::Test {
    LootWorld world;
};

// One row: the player's position counts only if hasPlayer is set, yaw is the value the random
// source will hand out, and spot is where the pile has to end.
struct OneEntryCase {
    const char* name;
    bool hasPlayer;
    Vector3 player;
    float yaw;
    Vector3 spot;
};

TEST_F(DropTest, OneEntryLiesAtTheRadiusWithinTheAngleAwayFromThePlayer) {
    const Vector3 body{5.0f, 0.0f, 5.0f};
    // The radius is 2, so s is 1 and c about 1.732. A yaw of 30 turns the spot (5, 0, 7) to (6, 0,
    // 6.732), from +z towards +x, and a yaw of -30 turns it to (4, 0, 6.732).
    const float s = std::sin(30.0f * Platform::Mathf::Deg2Rad) * 2.0f;
    const float c = std::cos(30.0f * Platform::Mathf::Deg2Rad) * 2.0f;
    // From a player at (5, 0, 0) the way to the body is +z, and 2 units further lies (5, 0, 7);
    // the player's height changes nothing. The last three rows have next to no horizontal
    // direction, or none, and end 2 units along -x, at (3, 0, 5).
    const std::vector<OneEntryCase> cases{
        {"straight away", true, {5.0f, 0.0f, 0.0f}, 0.0f, {5.0f, 0.0f, 7.0f}},
        {"height ignored", true, {5.0f, 3.0f, 0.0f}, 0.0f, {5.0f, 0.0f, 7.0f}},
        {"turned by the full angle", true, {5.0f, 0.0f, 0.0f}, 30.0f, {5.0f + s, 0.0f, 5.0f + c}},
        {"turned the other way", true, {5.0f, 0.0f, 0.0f}, -30.0f, {5.0f - s, 0.0f, 5.0f + c}},
        {"player on the spot", true, {5.05f, 0.0f, 5.0f}, 0.0f, {3.0f, 0.0f, 5.0f}},
        {"player right above", true, {5.0f, 4.0f, 5.0f}, 0.0f, {3.0f, 0.0f, 5.0f}},
        {"no player", false, {}, 0.0f, {3.0f, 0.0f, 5.0f}},
    };
    for (const OneEntryCase& row : cases) {
        SCOPED_TRACE(row.name);
        LootWorld fresh;
        GameEntity* player = row.hasPlayer ? &fresh.Player(row.player) : nullptr;
        // The drop draws its yaw during the call below, so the value has to be waiting before it.
        fresh.random.PushFloat(row.yaw);
        fresh.drop.CreateCharacterLoot(body, {{ItemId("Item.Bolt"), 3}}, player);
        // The pushed yaw says nothing about the range the drop asked for, so the bounds of the
        // last draw are checked on their own.
        EXPECT_EQ(fresh.random.LastMin(), -30.0f);
        EXPECT_EQ(fresh.random.LastMax(), 30.0f);
        const std::vector<StructureEntity*> piles = Piles(fresh.structures);
        // Fatal, because index 0 is read next. No frame has run yet: when the pool answers at
        // once, the pile is there as the call returns.
        ASSERT_EQ(piles.size(), 1u);
        // The entity stands at its final spot from the start; the flight from the body is a matter
        // of the animator alone.
        ExpectNear(piles[0]->position().Vector, row.spot);
        ExpectNear(AnimatorOf(*piles[0]).From(), body);
        ExpectNear(AnimatorOf(*piles[0]).To(), row.spot);
    }
}

TEST_F(DropTest, APushRunSetsClosePairsOneApartAndLeavesTheRest) {
    const auto same = [](const Vector3& point) { return point; };
    std::vector<Vector3> spots{{0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}};
    // The first two spots are 0.6 apart and lack 0.4, so each backs off by half of that, 0.2, to
    // -0.2 and 0.8. The third is more than 1 from both and stays. The result tells whether
    // something moved.
    EXPECT_TRUE(LootCreateAtEarthProcessor::PushApart(spots, same));
    ExpectNear(spots[0], {-0.2f, 0.0f, 0.0f});
    ExpectNear(spots[1], {0.8f, 0.0f, 0.0f});
    ExpectNear(spots[2], {5.0f, 0.0f, 0.0f});
    // The pair is now 1 apart, which is enough. A caller that repeats the step until it returns
    // false would stop here.
    EXPECT_FALSE(LootCreateAtEarthProcessor::PushApart(spots, same));

    // The very same point has no direction: nothing moves, and the step says so.
    std::vector<Vector3> stacked{{1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}};
    EXPECT_FALSE(LootCreateAtEarthProcessor::PushApart(stacked, same));
    ExpectNear(stacked[1], {1.0f, 0.0f, 1.0f});

    // Each moved spot goes through the snap.
    std::vector<Vector3> snapped{{0.0f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}};
    int snaps = 0;
    EXPECT_TRUE(LootCreateAtEarthProcessor::PushApart(snapped, [&snaps](const Vector3& point) {
        ++snaps;
        return Vector3{point.x, 0.5f, point.z};
    }));
    // One snap for each of the two moved spots. The height of 0.5 below shows that the snapped
    // point is what gets stored, not the pushed one.
    EXPECT_EQ(snaps, 2);
    ExpectNear(snapped[0], {-0.2f, 0.5f, 0.0f});
}

TEST_F(DropTest, SeveralEntriesEndAtLeastOneApartAndAnimateOneAfterAnother) {
    // Three yaws a few degrees apart put the first spots well under 1 from one another.
    for (float yaw : {0.0f, 5.0f, -5.0f}) world.random.PushFloat(yaw);
    const Vector3 body{0.0f, 0.0f, 0.0f};
    world.drop.CreateCharacterLoot(body, {{ItemId("Item.Bolt"), 3}, {ItemId("Item.Rope"), 1}, {ItemId("Item.Can"), 2}},
                                   nullptr);
    const std::vector<StructureEntity*> piles = Piles(world.structures);
    ASSERT_EQ(piles.size(), 3u);
    for (std::size_t i = 0; i < piles.size(); ++i) {
        for (std::size_t j = i + 1; j < piles.size(); ++j) {
            // The small allowance is for rounding in the pushes and in the length, not for piles
            // that overlap.
            EXPECT_GE((piles[i]->position().Vector - piles[j]->position().Vector).Magnitude(), 1.0f - 1e-3f)
                << i << " and " << j;
        }
    }
    // The first pile waits 0.12 s and each later one 0.1 s more, in the order of the loot list.
    const std::vector<float> delays{0.12f, 0.22f, 0.32f};
    const std::vector<std::string> items{"Item.Bolt", "Item.Rope", "Item.Can"};
    for (std::size_t i = 0; i < piles.size(); ++i) {
        SCOPED_TRACE(items[i]);
        EXPECT_EQ(piles[i]->storedItems().Items->front().Item.Value(), items[i]);
        EXPECT_NEAR(AnimatorOf(*piles[i]).Delay(), delays[i], 1e-6f);
        // The flight has to aim at the spot after the pushing. With the first spot as its target,
        // the object would land beside its entity's position.
        ExpectNear(AnimatorOf(*piles[i]).To(), piles[i]->position().Vector);
    }
    // 0.12 + 7 * 0.1 = 0.82: the delay keeps growing by the same step beyond the three piles
    // above.
    EXPECT_NEAR(LootCreateAtEarthProcessor::SpawnDelay(7), 0.82f, 1e-6f);
}

TEST_F(DropTest, APileIsLockedWhileItFliesAndKeepsItsVisualWhenItLands) {
    // A delayed pool answers on a later frame, so there is no pile right after the call.
    world.pool.Delayed = true;
    world.random.PushFloat(0.0f);
    world.drop.CreateCharacterLoot({}, {{ItemId("Item.Bolt"), 3}}, nullptr);
    EXPECT_TRUE(Piles(world.structures).empty());
    // The first frame brings the pile object, the second its visual; the two are requested one
    // after the other.
    world.Frame(0.1);
    world.Frame(0.1);
    const std::vector<StructureEntity*> piles = Piles(world.structures);
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_TRUE(piles[0]->isLocked());
    // Delay 0.12 and a flight of 1 s at 0.1 s a frame: well within 20 frames.
    for (int i = 0; i < 20; ++i) world.Frame(0.1);
    EXPECT_FALSE(piles[0]->isLocked());
    // The visual goes back to the pool only when the pile is taken.
    EXPECT_FALSE(piles[0]->hasReturnToPool());
    // Two requests in the whole life of the pile: landing must not ask for another visual. The
    // pool knows no visual of the bolt's own here, so the default one is asked for.
    EXPECT_EQ(world.pool.asked, (std::vector<std::string>{"EnemyLoot", "DefaultLoot"}));
}

TEST_F(DropTest, EachPileShowsItsVisualAfterOneFrameAndItsDelay) {
    for (float yaw : {0.0f, 5.0f, -5.0f}) world.random.PushFloat(yaw);
    world.drop.CreateCharacterLoot({}, {{ItemId("Item.Bolt"), 3}, {ItemId("Item.Rope"), 1}, {ItemId("Item.Can"), 2}},
                                   nullptr);
    const std::vector<StructureEntity*> piles = Piles(world.structures);
    ASSERT_EQ(piles.size(), 3u);
    // At 0.1 s a frame: one frame, then the delay (0.12, 0.22, 0.32) spent, then the visual shows.
    const std::vector<int> shownAfter{3, 4, 5};
    for (int frame = 1; frame <= 6; ++frame) {
        world.Frame(0.1);
        for (std::size_t k = 0; k < piles.size(); ++k) {
            SCOPED_TRACE("pile " + std::to_string(k) + " frame " + std::to_string(frame));
            Platform::Engine::SceneObject* visual = AnimatorOf(*piles[k]).Visual();
            // The visual exists from the first frame and is merely inactive during the delay, so a
            // missing one is a failure and not a pile that still waits.
            ASSERT_NE(visual, nullptr);
            EXPECT_EQ(visual->ActiveSelf(), frame >= shownAfter[k]);
            // Showing the visual does not unlock the pile: even the first one has most of its 1 s
            // flight ahead of it at frame 6.
            EXPECT_TRUE(piles[k]->isLocked());
        }
    }
}

TEST_F(DropTest, AFlightOfNoLengthLandsAtOnceOnItsSpot) {
    world.random.PushFloat(0.0f);
    world.drop.CreateCharacterLoot({0.0f, 1.0f, 0.0f}, {{ItemId("Item.Bolt"), 3}}, nullptr);
    StructureEntity& pile = *Piles(world.structures).front();
    LootAnimatorBehaviour& animator = AnimatorOf(pile);
    // Set before the first frame, while the flight has not begun. The flat curve takes the arc
    // out, so the height at landing is the body's own 1.
    animator._duration = 0.0f;
    animator._curveY = Platform::Tween::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    // One frame of waiting and 0.1 of the 0.12 delay: the pile is still locked. The third frame
    // uses up the delay and, with no duration, lands the pile at once.
    for (int i = 0; i < 2; ++i) world.Frame(0.1);
    EXPECT_TRUE(pile.isLocked());
    world.Frame(0.1);
    EXPECT_FALSE(pile.isLocked());
    const Vector3 landed = Platform::Engine::PoseOf(animator.Owner()).position;
    // Progress as time over a duration of 0 could come out as infinity or NaN, and a NaN position
    // would spread to whatever is computed from it.
    EXPECT_TRUE(std::isfinite(landed.x) && std::isfinite(landed.y) && std::isfinite(landed.z));
    ExpectNear(landed, {animator.To().x, 1.0f, animator.To().z});
}

TEST_F(DropTest, APileGoneMidFlightEndsItsFlightWithoutTouchingIt) {
    struct Case {
        const char* name;
        bool destroyObject;
    };
    for (const Case& row : {Case{"entity destroyed", false}, Case{"entity and object destroyed", true}}) {
        SCOPED_TRACE(row.name);
        LootWorld fresh;
        fresh.random.PushFloat(0.0f);
        fresh.drop.CreateCharacterLoot({}, {{ItemId("Item.Bolt"), 3}}, nullptr);
        StructureEntity* pile = Piles(fresh.structures).front();
        // Taken now, because the way to the object leads through the entity, which is destroyed
        // below.
        Platform::Engine::SceneObject& object = AnimatorOf(*pile).Owner();
        // The delay is over by the third frame, so after five the object is in the air, short of
        // its target.
        for (int i = 0; i < 5; ++i) fresh.Frame(0.1);
        const Vector3 before = Platform::Engine::PoseOf(object).position;
        if (row.destroyObject) object.Destroy();
        // In the second row the object goes first and the entity after it, so the animator has to
        // let go of the pile in either case.
        pile->Destroy();
        // Let go at once, not at the flight's next frame: the game that quits now takes the
        // context down first, and a pile still held there is left pointing at freed memory.
        EXPECT_EQ(fresh.structures.retainedEntitiesCount(), 0);
        for (int i = 0; i < 20; ++i) fresh.Frame(0.1);
        // The position is compared only where the object still lives. An unchanged one shows that
        // the flight stopped instead of running on without its entity.
        if (!row.destroyObject) ExpectNear(Platform::Engine::PoseOf(object).position, before);
        // The flight must not leave a wait behind in the scheduler; it has to end, not just stand
        // still.
        EXPECT_EQ(fresh.scheduler.WaitingCount(), 0u);
    }
}

TEST_F(DropTest, APileIsHeldByItsAnimatorOnlyWhileItFlies) {
    world.random.PushFloat(0.0f);
    world.drop.CreateCharacterLoot({}, {{ItemId("Item.Bolt"), 3}}, nullptr);
    StructureEntity& pile = *Piles(world.structures).front();
    // Counted in flight, so the animator's own hold is included; landing has to take exactly that
    // one away.
    const int flying = pile.retainCount();
    for (int i = 0; i < 20; ++i) world.Frame(0.1);
    ASSERT_FALSE(pile.isLocked());
    EXPECT_EQ(pile.retainCount(), flying - 1);

    // Linked without a flight (a pile put back by a location load): not held at all.
    const int before = pile.retainCount();
    auto& animator =
        world.physics.scene.CreateObject("Spare").AddBehaviour<LootAnimatorBehaviour>(world.scheduler, world.time);
    // The link makes the animator known to the pile without starting a flight, hence no retain. It
    // joins the first animator in the list of additional behaviours, which makes two.
    animator.Link(pile);
    EXPECT_EQ(pile.retainCount(), before);
    EXPECT_EQ(pile.additionalBehaviours().References->size(), 2u);
}

TEST(LootAnimatorTest, APoseFollowsTheCurvesUnclampedAndTheScaleClamped) {
    Support::Physics::TestWorld physics;
    // Neither scheduler nor clock is passed: ProcessAnimation works out a pose from its arguments
    // and the curves alone.
    auto& animator = physics.scene.CreateObject("Pile").AddBehaviour<LootAnimatorBehaviour>();
    animator._height = 2.0f;
    animator._curveXZ = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f);
    animator._curveScale = Platform::Tween::AnimationCurve::Linear(0.0f, -1.0f, 1.0f, 3.0f);
    const Vector3 initial{0.0f, 1.0f, 0.0f};
    const Vector3 target{2.0f, 4.0f, -2.0f};
    struct Case {
        float progress;
        Vector3 position;
        float scale;
    };
    // The default arc comes back to 0 at 1: the pile lands at the body's height, not the target's.
    const Case cases[] = {
        {0.0f, {0.0f, 1.0f, 0.0f}, 0.0f},
        {0.5f, {1.5f, 3.0f, -1.5f}, 1.0f},
        {1.0f, {3.0f, 1.0f, -3.0f}, 1.0f},
    };
    // At 0.5 the XZ curve gives 0.75, so x is 2 * 0.75 = 1.5, and the arc's peak of 1 lifts y by
    // the height of 2 from 1 to 3. At 1 the curve gives 1.5 and x overshoots its target to 3. The
    // scale curve runs from -1 to 3 and is held to 0 and 1 at its ends.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.progress);
        animator.ProcessAnimation(row.progress, initial, target);
        ExpectNear(Platform::Engine::PoseOf(animator.Owner()).position, row.position);
        EXPECT_FLOAT_EQ(animator.Owner().LocalScale().x, row.scale);
        EXPECT_FLOAT_EQ(animator.Owner().LocalScale().y, row.scale);
    }
    // A flat curve inside the range shows that the clamp lets values between 0 and 1 through, here
    // on the z axis.
    animator._curveScale = Platform::Tween::AnimationCurve::Linear(0.0f, 0.25f, 1.0f, 0.25f);
    animator.ProcessAnimation(0.3f, initial, target);
    EXPECT_FLOAT_EQ(animator.Owner().LocalScale().z, 0.25f);
    physics.host.UnloadSceneImmediate(physics.scene);
}

TEST_F(DropTest, OnePileThatFailsLeavesTheOthers) {
    // The pool now hands out a pile object without its loot behaviour, so the creation fails after
    // the object has arrived.
    world.pool.PileWithLootBehaviour = false;
    world.random.PushFloat(0.0f);
    world.drop.CreateCharacterLoot({}, {{ItemId("Item.Bolt"), 3}}, nullptr);
    // Fatal, because the last log line is read next. The failure ends in the log, with the item's
    // name and the reason, and does not reach the caller of the drop.
    ASSERT_EQ(world.logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(world.logs.Lines().back().text.find("Item.Bolt"), std::string::npos) << world.logs.Lines().back().text;
    EXPECT_NE(world.logs.Lines().back().text.find("has no loot behaviour"), std::string::npos);

    world.pool.PileWithLootBehaviour = true;
    world.logs.Clear();
    world.random.PushFloat(0.0f);
    world.drop.CreateCharacterLoot({}, {{ItemId("Item.Rope"), 1}}, nullptr);
    EXPECT_EQ(world.logs.Count(Platform::ELogLevel::Error), 0u);
    // The count includes the failed drop's entity, which already had its stack, so two piles here
    // do not mean two visuals.
    EXPECT_EQ(Piles(world.structures).size(), 2u);
}

// Records what it was asked to drop.
class RecordingDrop final : public Ecs::Loot::ILootDropProcessor {
public:
    // Keeps copies of the position and the list, so a test can read them after the caller's own
    // are gone. The player is kept as a bare pointer and has to outlive the record.
    void CreateCharacterLoot(const Vector3& spawnPosition, const std::vector<Ingredient>& lootList,
                             GameEntity* player) override {
        calls.push_back({spawnPosition, lootList, player});
    }
    struct Call {
        Vector3 position;
        std::vector<Ingredient> loot;
        GameEntity* player;
    };
    std::vector<Call> calls;
};

TEST_F(DropTest, ACreatureThatDiesWithLootDropsItAroundItsBody) {
    RecordingDrop drop;
    Ecs::Loot::LootCreateSystem system{{world.game, drop}};
    GameEntity& player = world.Player({0.0f, 0.0f, 0.0f});
    GameEntity& looted = *world.game.CreateEntity();
    looted.AddPosition(Vector3{3.0f, 0.0f, 4.0f});
    looted.AddLoot(std::vector<Ingredient>{{ItemId("Item.Bolt"), 2}, {ItemId("Item.Rope"), 1}});
    // Dies in the same pass with a position but no loot: it must not lead to a drop, not even an
    // empty one.
    GameEntity& bare = *world.game.CreateEntity();
    bare.AddPosition(Vector3{1.0f, 0.0f, 1.0f});
    looted.isDead(true);
    bare.isDead(true);
    system.Execute();
    ASSERT_EQ(drop.calls.size(), 1u);
    ExpectNear(drop.calls[0].position, {3.0f, 0.0f, 4.0f});
    ASSERT_EQ(drop.calls[0].loot.size(), 2u);
    EXPECT_EQ(drop.calls[0].loot[1].Item.Value(), "Item.Rope");
    // Nobody hands the player to the system; it has to find it in the game context.
    EXPECT_EQ(drop.calls[0].player, &player);

    // Only the death counts, once.
    system.Execute();
    EXPECT_EQ(drop.calls.size(), 1u);
}

// A single cell of the inventory, and the clearing of it.
class OneCell final : public Zelk::Storekeeper::ICellsDatabase, public Zelk::Storekeeper::ICellsManipulator {
public:
    OneCell()
        : cell(std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(7),
                                                              Zelk::Storekeeper::ContainerId(1), 0)) {}

    // A wrong id is reported but the cell is still returned, so the test goes on. The reference is
    // to the member and lives as long as this object.
    const Zelk::Storekeeper::CellPtr& Get(Zelk::Storekeeper::CellId id) const override {
        EXPECT_EQ(id, cell->Id());
        return cell;
    }
    void Add(Zelk::Storekeeper::CellPtr) override {}
    bool TryGet(Zelk::Storekeeper::CellId, Zelk::Storekeeper::CellPtr& out) const override {
        out = cell;
        return true;
    }
    void Put(Zelk::Storekeeper::CellId, const ItemId&, std::int32_t) override {}
    void Swap(Zelk::Storekeeper::CellId, Zelk::Storekeeper::CellId) override {}
    // Resets the shared cell itself, as a real clearing would. A handler that cleared first and
    // read the stack afterwards would find nothing to drop.
    void ClearCell(Zelk::Storekeeper::CellId id) override {
        cleared.push_back(id);
        cell->Reset();
    }
    void Split(Zelk::Storekeeper::CellId) override {}

    Zelk::Storekeeper::CellPtr cell;
    std::vector<Zelk::Storekeeper::CellId> cleared;
};

TEST_F(DropTest, AThrownItemLandsAlongTheLeftAxisOfThePlayerAndItsCellIsCleared) {
    OneCell cells;
    cells.cell->Set(Zelk::Storekeeper::ItemInstanceId(ItemId("Item.Rope"), 40), 6);
    world.Player({10.0f, 0.0f, 2.0f});
    // The same object serves as the cells to read and as the one that clears them, so both sides
    // see one state.
    Ecs::Loot::DropItemToEarthHandler handler{world.drop, world.game, cells, cells};
    world.random.PushFloat(0.0f);
    handler.Drop(Zelk::Storekeeper::CellId(7), true);
    const std::vector<StructureEntity*> piles = Piles(world.structures);
    ASSERT_EQ(piles.size(), 1u);
    // From the player at x = 10 the pile lies the radius of 2 along -x, with a yaw of 0. The
    // cell's whole stack of 6 goes into one pile.
    ExpectNear(piles[0]->position().Vector, {8.0f, 0.0f, 2.0f});
    EXPECT_EQ(piles[0]->storedItems().Items->front().Quantity, 6);
    EXPECT_EQ(cells.cleared.size(), 1u);
}

TEST_F(DropTest, ACellClearedWithoutDropOrOnTheWorldMapLeavesNothingOnTheGround) {
    struct Case {
        const char* name;
        bool drop;
        bool worldMap;
    };
    // The first row has a working drop but the flag is off; the second has the flag on but a
    // processor that makes no piles. The cell is cleared in both.
    for (const Case& row : {Case{"not dropped", false, false}, Case{"world map", true, true}}) {
        SCOPED_TRACE(row.name);
        LootWorld fresh;
        OneCell cells;
        cells.cell->Set(Zelk::Storekeeper::ItemInstanceId(ItemId("Item.Rope"), 40), 6);
        fresh.Player({});
        Ecs::Loot::LootDropMok map;
        // The two classes have no common type the conditional could find by itself, so both sides
        // are cast to the interface.
        Ecs::Loot::ILootDropProcessor& processor = row.worldMap
                                                       ? static_cast<Ecs::Loot::ILootDropProcessor&>(map)
                                                       : static_cast<Ecs::Loot::ILootDropProcessor&>(fresh.drop);
        Ecs::Loot::DropItemToEarthHandler handler{processor, fresh.game, cells, cells};
        handler.Drop(Zelk::Storekeeper::CellId(7), row.drop);
        EXPECT_TRUE(Piles(fresh.structures).empty());
        EXPECT_EQ(cells.cleared.size(), 1u);
        // No yaw was drawn, so the drop that makes piles was not even started.
        EXPECT_EQ(fresh.random.FloatCalls(), 0);
    }
}

TEST_F(DropTest, GoodsWithoutRoomInTheInventoryLandAtThePlayerAndAreLogged) {
    OneCell cells;
    world.Player({10.0f, 0.0f, 2.0f});
    Ecs::Loot::DropItemToEarthHandler handler{world.drop, world.game, cells, cells};
    Ecs::Storekeeper::IInventoryOverflow& overflow = handler;
    Platform::LogCapture capture;

    // A quantity of 0 means that everything found room: no pile, no warning, and no yaw drawn,
    // which is why none is pushed before it.
    overflow.Drop({ItemId("Item.Rope"), 0});
    EXPECT_TRUE(Piles(world.structures).empty()) << "nothing was left over";
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 0u);

    world.random.PushFloat(0.0f);
    // Goods that never had a cell take the same way to the ground as a thrown item and land on the
    // same spot, 2 units along -x.
    overflow.Drop({ItemId("Item.Rope"), 6});
    const std::vector<StructureEntity*> piles = Piles(world.structures);
    ASSERT_EQ(piles.size(), 1u);
    ExpectNear(piles[0]->position().Vector, {8.0f, 0.0f, 2.0f});
    EXPECT_EQ(piles[0]->storedItems().Items->front().Item, ItemId("Item.Rope"));
    EXPECT_EQ(piles[0]->storedItems().Items->front().Quantity, 6);
    EXPECT_TRUE(cells.cleared.empty()) << "no cell of the inventory is touched";
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_NE(capture.Lines().back().text.find("6 of \"Item.Rope\""), std::string::npos) << capture.Lines().back().text;
}

} // namespace
} // namespace LootTests
