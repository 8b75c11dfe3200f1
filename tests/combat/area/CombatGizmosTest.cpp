// The combat debug drawing: shot lines, the damage areas and who stands in them, the colour a flash
// or a shell leaves, the area switch and how long a shape is kept.

#include "AreaWorld.h"

#include "combat/area/AreaDamageFilters.h"
#include "combat/area/CombatGizmosSystem.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/Time.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AreaTests::CombatGizmosTest {
namespace {

using Zelk::Extensions::EJizmoPrimitive;
using Zelk::Extensions::JizmoInstruction;

constexpr Platform::Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// The area switch is a plain field that a test can flip after the system is built; both vision
// switches stay off.
class Switch final : public Ecs::Combat::IGizmosSettings {
public:
    bool areas = true;
    bool IsAreaDamageEnabled() const override { return areas; }
    bool IsPlayerVisionEnabled() const override { return false; }
    bool IsNpcVisionEnabled() const override { return false; }
};

// Drives its own gizmo system by calling Gizmo directly. No test here runs Frame, so no damage is
// dealt and the entities stay as they were made.
class CombatGizmos : public ::testing::Test, public AreaWorld {
protected:
    // Returns borrowed pointers in drawing order. They belong to the drawer and must not be used
    // once a later Gizmo has dropped the shape.
    std::vector<const JizmoInstruction*> Shapes(EJizmoPrimitive type) const {
        std::vector<const JizmoInstruction*> found;
        for (const auto& instruction : system.Drawer().Instructions) {
            if (instruction->Type == type) found.push_back(instruction.get());
        }
        return found;
    }
    // The whole text must match: "2.50" does not find a longer label that contains it.
    bool HasLabel(const std::string& text) const {
        const auto labels = Shapes(EJizmoPrimitive::Label);
        return std::any_of(labels.begin(), labels.end(), [&](const JizmoInstruction* l) { return l->Text == text; });
    }
    // Built by hand and not through Damage, as a flash has no area, power or curve. Its height of
    // 1 shows up in the line ends the first test expects.
    CombatEntity& Flash(int target) {
        CombatEntity& flash = *combat.CreateEntity();
        flash.AddOwner(InstanceId(Attacker));
        flash.AddPosition(Vector3(0.0f, 1.0f, 0.0f));
        flash.AddNormal(Vector3(0.0f, 0.0f, 1.0f));
        flash.AddTarget(InstanceId(target));
        flash.AddEffectType(ECombatEffectType::MuzzleFlash);
        return flash;
    }

    // The settings, recorder and random source are declared before the system that is built from
    // them. The filters and the clock come from the AreaWorld base, which is constructed earlier
    // still.
    Switch settings;
    Platform::Engine::DebugDrawRecorder draw;
    Support::Core::ScriptedRandom draws;
    Ecs::Combat::CombatGizmosSystem system{
        {combat, game, {&targetFilter, &coneFilter, &circleFilter, &boxFilter}, settings, draw, time, draws}};
};

TEST_F(CombatGizmos, AFlashDrawsItsShotLinesAndTurnsTheAreaAfterItRed) {
    Owner({0, 0, 0});
    Creature(7, {0, 2, 4});
    // Must be queued before Gizmo draws it. With heights 0 and 2 the first line ends at 1 + 1 -
    // 0.25 = 1.75.
    draws.PushFloat(0.25f);
    Flash(7);
    OneOff(Circle({0, 0, 0}, 5));
    system.Gizmo();
    const auto lines = Shapes(EJizmoPrimitive::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Halfway between the owner's and the target's height, lifted by the flash's and lowered by r.
    EXPECT_EQ(lines[0]->B, Vector3(0.0f, 1.0f + 1.0f - 0.25f, 4.0f));
    EXPECT_EQ(lines[0]->Color, White);
    // The second line follows the flash's normal for 10 units: from (0, 1, 0) along +z to (0, 1,
    // 10).
    EXPECT_EQ(lines[1]->B, Vector3(0.0f, 1.0f, 10.0f));
    EXPECT_EQ(lines[1]->Color, Green);
    // The script supplies the number, so the bounds asked for are checked separately; 0.25 lies
    // within them.
    EXPECT_EQ(draws.LastMin(), -0.125f);
    EXPECT_EQ(draws.LastMax(), 0.5f);
    const auto circles = Shapes(EJizmoPrimitive::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->Color, Red);
    EXPECT_FALSE(draw.Commands().empty());
}

// The owner and both hits stand at the origin, so the distances are 1.5 and 3.0 against a reach of
// 2.
TEST_F(CombatGizmos, ATargetIsASolidRedSphereInReachAndAGreenWireOneOutOfIt) {
    Owner({0, 0, 0}, 2.0f);
    Creature(7, {0, 0, 1.5f});
    Creature(8, {0, 0, 3.0f});
    OneOff(TargetHit(7, {0, 0, 0}));
    OneOff(TargetHit(8, {0, 0, 0}));
    system.Gizmo();
    const auto solid = Shapes(EJizmoPrimitive::Sphere);
    const auto wire = Shapes(EJizmoPrimitive::WireSphere);
    ASSERT_EQ(solid.size(), 1u);
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(solid[0]->A, Vector3(0, 0, 1.5f));
    EXPECT_EQ(solid[0]->Color, Red);
    EXPECT_EQ(wire[0]->A, Vector3(0, 0, 3.0f));
    EXPECT_EQ(wire[0]->Color, Green);
    // Drawing takes nothing from the hit: the targets are still there to be dealt to.
    for (CombatEntity* damage : combat.GetEntities()) EXPECT_FALSE(damage->isDestroyed());
}

// With radius 5 and a curve from 1 to 0, the creature at 2.5 gets 1 - 2.5 / 5 = 50%. The one at 6
// and the owner at 10 are outside, which leaves a single arrow.
TEST_F(CombatGizmos, ACircleLabelsEachCreatureWithItsDistanceAndShare) {
    Owner({0, 0, 10});
    Creature(7, {0, 0, 2.5f});
    Creature(8, {0, 0, 6.0f});
    OneOff(Circle({0, 0, 0}, 5));
    system.Gizmo();
    EXPECT_TRUE(HasLabel("2.50"));
    EXPECT_TRUE(HasLabel("50%"));
    EXPECT_FALSE(HasLabel("6.00"));
    EXPECT_EQ(Shapes(EJizmoPrimitive::Arrow).size(), 1u);
}

TEST_F(CombatGizmos, TheConeLabelsItsAngleAndLengthAndTheBoxItsSides) {
    // Stands behind the apex, away from the cone's facing, so the creature 2 units ahead is the
    // one inside.
    Owner({0, 0, -10});
    Creature(7, {0, 0, 2});
    OneOff(Cone({0, 0, 0}, {0, 0, 1}, 90, 4));
    system.Gizmo();
    EXPECT_TRUE(HasLabel("90.000/4.000"));
    EXPECT_EQ(Shapes(EJizmoPrimitive::Arc).size(), 1u);
    EXPECT_TRUE(HasLabel("(0.00, 0.00, 2.00)"));
}

TEST_F(CombatGizmos, WithTheAreaSwitchOffNoAreaIsDrawn) {
    settings.areas = false;
    Owner({0, 0, 0});
    Creature(7, {0, 0, 1});
    OneOff(Circle({0, 0, 0}, 5));
    OneOff(TargetHit(7, {0, 0, 0}));
    system.Gizmo();
    EXPECT_TRUE(system.Drawer().Instructions.empty());
}

TEST_F(CombatGizmos, ShapesAreKeptTenSecondsOfRealTimeAndDroppedAfter) {
    Owner({0, 0, 0});
    time.SetRealtimeSinceStartup(1.0);
    CombatEntity& first = OneOff(Circle({0, 0, 0}, 5));
    system.Gizmo();
    // Without this each later Gizmo would draw the circle again, and the fresh shapes would hide
    // the dropping of the old ones.
    first.Destroy();
    const std::size_t once = system.Drawer().Instructions.size();
    // Guards the comparison below, which would also hold for zero shapes.
    ASSERT_GT(once, 0u);
    // Drawn at 1.0, the shapes are exactly 10 s old here and still kept; at 11.5 they are 10.5 s
    // old and gone.
    time.SetRealtimeSinceStartup(11.0);
    system.Gizmo();
    EXPECT_EQ(system.Drawer().Instructions.size(), once);
    time.SetRealtimeSinceStartup(11.5);
    system.Gizmo();
    EXPECT_TRUE(system.Drawer().Instructions.empty());
}

} // namespace
} // namespace AreaTests::CombatGizmosTest
