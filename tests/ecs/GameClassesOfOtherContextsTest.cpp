// The Game namespace's classes that other contexts hold: their tests and texts.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"

#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Ecs::Games::EGameOperate;

// A scoped enum has no bitwise operators of its own, so the tests combine states by way of the
// underlying integer.
EGameOperate operator|(EGameOperate a, EGameOperate b) {
    return static_cast<EGameOperate>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// The first argument lists the bits a state must have, the second those it must not have. Here
// Idle is required and Dead is refused.
TEST(OperateAtGame, TestNeedsEveryPresentBitAndNoAbsentBit) {
    ActionsContext actions;
    ActionsEntity* action = actions.CreateEntity();
    action->AddOperateAtGame(EGameOperate::Idle, EGameOperate::Dead);
    const auto& operate = action->operateAtGame();
    // Idle | Quest passes because extra bits are ignored. Quest and None fail for lack of Idle,
    // and Idle | Dead fails on the refused bit although Idle is there.
    const struct {
        EGameOperate value;
        bool expected;
    } cases[] = {
        {EGameOperate::Idle, true},   {EGameOperate::Idle | EGameOperate::Quest, true},
        {EGameOperate::Quest, false}, {EGameOperate::Idle | EGameOperate::Dead, false},
        {EGameOperate::None, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(operate.Test(c.value), c.expected) << static_cast<int>(c.value);
    }
    EXPECT_EQ(operate.ToString("OperateAtGame"), "Operate");

    // With nothing required and nothing refused, every state passes.
    action->ReplaceOperateAtGame(EGameOperate::None, EGameOperate::None);
    // Dead passes now, though it was refused before: the replace overwrote both masks.
    for (const auto value : {EGameOperate::None, EGameOperate::Dead, EGameOperate::Idle | EGameOperate::Follow}) {
        EXPECT_TRUE(action->operateAtGame().Test(value));
    }
}

TEST(StructureHeldGameClasses, SpawnPointsTellHowTheyPlaceAndWhere) {
    StructureContext structures;
    StructureEntity* spawner = structures.CreateEntity();
    spawner->AddPointType(Ecs::Games::EPointType::Area);
    EXPECT_EQ(spawner->pointType().Type, Ecs::Games::EPointType::Area);
    EXPECT_EQ(spawner->pointType().ToString("PointType"), "PointType");

    // The area is a shared mesh and the transform a handle: the component keeps neither alive.
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& anchor = host.CreateObject("Anchor");
    auto mesh = std::make_shared<const Platform::Engine::Mesh>();
    spawner->AddWaypointArea(mesh, anchor.GetRef());
    // Comparing shared pointers compares addresses, so this is the very mesh that was passed in.
    EXPECT_EQ(spawner->waypointArea().Area, mesh);
    EXPECT_EQ(spawner->waypointArea().RecalculateTransform.Get(), &anchor);
    EXPECT_EQ(spawner->waypointArea().ToString("WaypointArea"), "WaypointArea");
    // Destroying the object must show through the stored handle, so users check IsAlive() before
    // they follow it.
    anchor.Destroy();
    EXPECT_FALSE(spawner->waypointArea().RecalculateTransform.IsAlive());
}

} // namespace
