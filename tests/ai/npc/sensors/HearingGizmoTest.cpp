// The debug drawing of hearing.

#include "SensorsWorld.h"

#include "ai/npc/sensors/NpcHearingGizmoSystem.h"
#include "combat/GizmosSettings.h"
#include "platform/engine/DebugRecorders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace SensorsTests {
namespace {

using Platform::Engine::DebugDrawCommand;
using Platform::Engine::EDebugShape;

// Hearing has no switch of its own here: its drawing follows the NPC vision one, the only value a
// test can flip. The other two stay off.
class Switches final : public Ecs::Combat::IGizmosSettings {
public:
    bool IsAreaDamageEnabled() const override { return false; }
    bool IsPlayerVisionEnabled() const override { return false; }
    bool IsNpcVisionEnabled() const override { return npcVision; }
    bool npcVision = true;
};

std::size_t Count(const std::vector<DebugDrawCommand>& commands, EDebugShape shape) {
    std::size_t count = 0;
    for (const DebugDrawCommand& command : commands) count += command.shape == shape ? 1 : 0;
    return count;
}

TEST(NpcHearingGizmoSystem, DrawsEachListenerItsReachWhatItHearsAndItsWariness) {
    SensorsWorld world;
    Switches switches;
    Platform::Engine::DebugDrawRecorder draw;
    Ecs::Npc::NpcHearingGizmoSystem gizmo({world.game, switches, draw});
    GameEntity& listener = world.Listener(1, {1.0f, 0.0f, 1.0f}, 10.0f);
    listener.AddWeaponParameters(1.5f, 2.5f, 1.0f, 0.5f);
    GameEntity& player = world.Creature(2, {3.0f, 0.0f, 1.0f}, ETeam::Player, {}, 4.0f);
    // The list is written by hand and no hearing system runs. Id 3 has no entity in this world,
    // yet its sphere is expected, so a heard entry is drawn from what the list holds. A wariness
    // entry, by contrast, needs a living entity to ring.
    listener.ReplaceHearingList({LastKnown(InstanceId(2), 4.0f, 0.0f, Vector3{3.0f, 0.0f, 1.0f}),
                                 LastKnown(InstanceId(3), 0.0f, 0.0f, Vector3{5.0f, 0.0f, 1.0f})});
    Platform::InsertionOrderedMap<InstanceId, float> wariness;
    wariness.Set(InstanceId(2), 0.5f);
    wariness.Set(InstanceId(99), 1.0f); // gone: nothing to draw around
    listener.AddHearingWariness(0.5f, wariness);

    gizmo.Gizmo();

    const auto& commands = draw.Commands();
    // The dot and the two heard spheres; rings of hearing, damage, attack and one wariness entry.
    ASSERT_EQ(Count(commands, EDebugShape::Sphere), 3u);
    // Four rings although wariness holds two entries, because id 99 adds no lines.
    EXPECT_EQ(Count(commands, EDebugShape::Line), 4u * Ecs::Npc::NpcHearingGizmoSystem::CircleSegments);
    EXPECT_FLOAT_EQ(commands[0].radius, 0.015f);
    // The dot is told from the heard spheres by its exact radius. The order of the rest is that of
    // the hearing list: 4.0 is capped at 0.225, and 0.0 gives the floor of 0.05.
    std::vector<float> heard;
    for (const DebugDrawCommand& command : commands)
        if (command.shape == EDebugShape::Sphere && command.radius != 0.015f) heard.push_back(command.radius);
    EXPECT_EQ(heard, (std::vector<float>{0.225f, 0.05f}));
    // The last ring is the wariness one, around the player: 0.15 x 0.5 + 0.15.
    const DebugDrawCommand& last = commands.back();
    EXPECT_NEAR((last.b - player.position().Vector).Magnitude(), 0.225f, 1e-5f);
    // Every ring of the listener's hearing closes at its distance.
    const DebugDrawCommand& first = commands[1];
    EXPECT_NEAR((first.a - listener.position().Vector).Magnitude(), 10.0f, 1e-4f);

    // Without clearing, the commands of the first drawing would still be there and the check for
    // emptiness would fail.
    draw.Clear();
    switches.npcVision = false;
    gizmo.Gizmo();
    EXPECT_TRUE(draw.Commands().empty());
}

// Between the bounds the radius is 0.05 + 0.15 x significance: 0.5 gives 0.125 and 1.0 gives 0.2.
// At 2.0 the sum would be 0.35 and is cut to 0.225; at -1.0 it would be -0.1 and is raised to
// 0.05.
TEST(NpcHearingGizmoSystem, TheHeardSphereGrowsWithSignificanceWithinItsBounds) {
    const std::pair<float, float> cases[] = {
        {-1.0f, 0.05f}, {0.0f, 0.05f}, {0.5f, 0.125f}, {1.0f, 0.2f}, {2.0f, 0.225f}};
    for (const auto& [significance, radius] : cases) {
        SCOPED_TRACE(significance);
        EXPECT_FLOAT_EQ(Ecs::Npc::NpcHearingGizmoSystem::HeardRadius(significance), radius);
    }
}

} // namespace
} // namespace SensorsTests
