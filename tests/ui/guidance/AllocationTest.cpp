// The per-frame questions of guidance, and the line's redraw, allocate nothing once their pools are warm.

#include "GuidanceWorld.h"
#include "support/core/CountingScope.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/guidance/GuidanceTemplates.h"
#include "ui/guidance/PathBehaviour.h"

#include <gtest/gtest.h>

namespace AllocationTest {
namespace {

using namespace Support::Guidance;
using Ecs::Shared::EAddressType;

class GuidanceAllocations : public GuidanceWorld {};

TEST_F(GuidanceAllocations, FindAndFindNearestAllocateNothingAfterWarmUp) {
    StructureEntity& outdoor = Node({0, 0, 0}, EStructureType::Outdoor);
    StructureEntity& a = Node({10, 0, 0});
    StructureEntity& b = Node({20, 0, 5});
    StructureEntity& c = Node({20, 0, -5});
    Passage(&outdoor, &a, {5, 0, 0});
    Passage(&a, &b, {15, 0, 2}, Door::Closed);
    Passage(&a, &c, {15, 0, -2});
    Passage(&b, &c, {20, 0, 0});
    Passage(&outdoor, &c, {10, 0, -5});
    StructureEntity& crate = Node({21, 0, 6}, EStructureType::Container);
    crate.AddName("Crate");
    crate.AddParent(b.id().Value);
    StructureEntity& exit = Node({22, 0, -6}, EStructureType::Exit);
    // A name past the short-string buffer: the way out is asked for by it every frame.
    exit.AddName("Helipad.Ground.Helipad_space.ExitHelicopter");
    exit.AddParent(c.id().Value);
    GameEntity& player = Player(outdoor, {1, 0, 0});
    for (const StructureEntity* room : {&a, &b, &c}) Creature("Npc", *room, room->position().Vector);
    // Built after all nodes, passages and things are in place, and in this order. The closed door
    // between A and B and the loop through C give the search more than one way to consider.
    heuristics.Build();
    map.Build();
    finder.Build();
    // Looked up once outside the lambda, because building the id from a string could allocate and
    // would then be counted against the search.
    const auto& npcs = GetEntitiesWithNpc(game, Ecs::Npc::NpcId(std::string("Npc")));
    auto ask = [&] {
        (void)finder.Find("Crate", EAddressType::Structure, true);
        (void)finder.Find("Crate", EAddressType::Structure, false);
        (void)gamePaths.FindNearest(player, npcs);
    };
    // The warm-up asks exactly what is measured later, so the pools reach the size these questions
    // need before counting starts.
    ask();
    ask();
    const std::size_t pool = map.PoolSize();
    Support::Counting::Scope scope;
    for (int frame = 0; frame < 10; ++frame) ask();
    EXPECT_EQ(scope.Count(), 0u);
    // Checked apart from the allocation count: an entry placed in room already reserved would
    // allocate nothing and still make the pool grow with each question.
    EXPECT_EQ(map.PoolSize(), pool);
}

} // namespace

namespace {

TEST(GuidanceLineAllocations, SetPathAllocatesNothingOnceEachLengthIsPooled) {
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::SceneObject& object = engine.host.CreateObject("PlayerPath");
    Ui::Guidance::BuildPlayerPath(object, engine.loop);
    auto& path = *object.GetBehaviour<Ui::Guidance::PathBehaviour>();
    std::vector<std::vector<Platform::Vector3>> paths;
    // The lengths go up and down and repeat 25, so the line has to shrink and grow again between
    // redraws. A single point, which cannot form a segment, is among them.
    for (int count : {3, 20, 25, 2, 25, 1, 30}) {
        std::vector<Platform::Vector3> points;
        for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), 0.0f, 0.0f});
        paths.push_back(std::move(points));
    }
    // Each length is drawn once before counting, since the first use of a length may allocate. The
    // point lists are also built beforehand, so the test's own vectors do not count.
    for (const auto& points : paths) path.SetPath(points);
    engine.loop.RunFrames(2); // the scroll's first offset too
    Support::Counting::Scope scope;
    for (int frame = 0; frame < 10; ++frame) {
        // All seven lengths are drawn in each of the ten frames, 70 redraws in all, so a cost that
        // appears only when the length changes is caught too.
        for (const auto& points : paths) path.SetPath(points);
        engine.loop.RunFrames(1);
    }
    EXPECT_EQ(scope.Count(), 0u);
}

} // namespace

} // namespace AllocationTest
