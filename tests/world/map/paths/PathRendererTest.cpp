// The lines of the trips under way: drawn from the destination end, coloured and scrolling by the
// kind of path, one line per name, put away when the path ends and taken again by the next one.

#include "PathWorld.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Maps::MapPathRendererBehaviour;
using Ecs::Maps::MapPathRendererColoredBehaviour;
using PathTests::EMapPointPathType;
using PathTests::MovableLineRenderer;
using PathTests::Vector3;

// Exercises the line renderer by itself, without the path systems or their clock. AddPath takes an
// idle line or copies the template and registers it under a name, Shown and UpdatePath reach it by
// that name, and HidePath returns it to the idle ones. The copies are children of the renderer's
// object, so counting them tells a reused line from a new one. The last test leaves the renderer
// aside and scrolls a copied line directly.
Ecs::Maps::PathRef Line3(Vector3 a, Vector3 b, Vector3 c) {
    return std::make_shared<const Ecs::Maps::Path>(std::vector<Vector3>{a, b, c});
}

// Copies the points into a vector of its own, which can be compared as a whole and does not change
// when the line is redrawn.
std::vector<Vector3> Positions(const MovableLineRenderer& line) {
    const auto positions = line.Line()->Positions();
    return {positions.begin(), positions.end()};
}

// The members depend on their order: the renderer is built on the host, and lines refers to a
// behaviour that the renderer has made. The two ends of the path differ, so a line drawn the wrong
// way round is noticed.
class PathLines : public ::testing::Test {
protected:
    Platform::Engine::SceneHost host;
    PathTests::Renderer renderer{host};
    MapPathRendererBehaviour& lines = *renderer.behaviour;
    Ecs::Maps::PathRef path = Line3(Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(2, 0, 0));
};

TEST_F(PathLines, ALineRunsFromTheDestinationBackToTheDeparture) {
    lines.AddPath(path, "PlayerPoint", EMapPointPathType::Player);
    const MovableLineRenderer* line = lines.Shown("PlayerPoint");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Positions(*line), (std::vector<Vector3>{Vector3(2, 0, 0), Vector3(1, 1, 0), Vector3(0, 0, 0)}));
    EXPECT_TRUE(line->Owner().ActiveSelf());
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(line->Owner().Parent(), &renderer.object);
}

TEST_F(PathLines, ColourAndScrollFollowTheKindOfPath) {
    struct Case {
        EMapPointPathType type;
        Platform::Color color;
        bool moving;
    };
    // The attacks have no colour entry.
    for (const Case& test : {Case{EMapPointPathType::Player, PathTests::Red, false},
                             Case{EMapPointPathType::MutantAttack, MapPathRendererColoredBehaviour::White, true}}) {
        SCOPED_TRACE(static_cast<int>(test.type));
        // Both lines are shown at the same time, so each kind needs its own name; a name in use
        // would be refused.
        const std::string name = "Path" + std::to_string(static_cast<int>(test.type));
        lines.AddPath(path, name, test.type);
        const MovableLineRenderer& line = *lines.Shown(name);
        EXPECT_EQ(line.Line()->StartColor, test.color);
        EXPECT_EQ(line.Line()->EndColor, test.color);
        EXPECT_EQ(line.IsMoving(), test.moving);
    }
}

TEST_F(PathLines, WithoutItsColoursALineIsWhite) {
    // Here the whole colour behaviour is absent, not just the entry for one kind. The line still
    // has to be drawn, in the fallback colour.
    renderer.behaviour->_coloredBehaviour = {};
    lines.AddPath(path, "PlayerPoint", EMapPointPathType::Player);
    EXPECT_EQ(lines.Shown("PlayerPoint")->Line()->StartColor, MapPathRendererColoredBehaviour::White);
}

TEST_F(PathLines, AHiddenLineIsTakenAgainByTheNextPath) {
    lines.AddPath(path, "PlayerPoint", EMapPointPathType::Player);
    MovableLineRenderer* first = lines.Shown("PlayerPoint");
    lines.HidePath("PlayerPoint");
    EXPECT_EQ(lines.Shown("PlayerPoint"), nullptr);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(lines.IdleCount(), 1u);

    // An attack takes the player's old line and scrolls it; a second path at once needs a new one.
    lines.AddPath(Line3(Vector3(5, 0, 0), Vector3(6, 0, 0), Vector3(7, 0, 0)), "Attack",
                  EMapPointPathType::MutantAttack);
    // A reused line must keep nothing of its last path. It was still and began at (2, 0, 0); now
    // it scrolls and begins at (7, 0, 0).
    EXPECT_EQ(lines.Shown("Attack"), first);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_TRUE(first->IsMoving());
    EXPECT_EQ(Positions(*first).front(), Vector3(7, 0, 0));
    EXPECT_EQ(lines.IdleCount(), 0u);
    lines.AddPath(path, "PlayerPoint", EMapPointPathType::Player);
    EXPECT_NE(lines.Shown("PlayerPoint"), first);
    EXPECT_EQ(renderer.Copies(), 2u);
}

// The name and the geometry are checked before anything changes, so a refusal leaves the shown
// line, the number of copies and the registered names as they were.
TEST_F(PathLines, ATakenNameAndAMissingOneAreRefused) {
    lines.AddPath(path, "PlayerPoint", EMapPointPathType::Player);
    MovableLineRenderer* shown = lines.Shown("PlayerPoint");
    EXPECT_THROW(lines.AddPath(path, "PlayerPoint", EMapPointPathType::Player), Platform::Exception);
    EXPECT_EQ(lines.Shown("PlayerPoint"), shown);
    EXPECT_EQ(renderer.Copies(), 1u) << "a refused path takes no line";

    EXPECT_THROW(lines.HidePath("Elsewhere"), Platform::Exception);
    // A null reference and a path without points are separate cases, and both are refused.
    EXPECT_THROW(lines.AddPath(nullptr, "Empty", EMapPointPathType::Player), Platform::Exception);
    EXPECT_THROW(lines.AddPath(std::make_shared<const Ecs::Maps::Path>(), "Empty", EMapPointPathType::Player),
                 Platform::Exception);
    EXPECT_EQ(lines.Shown("Empty"), nullptr);
}

TEST_F(PathLines, AnUpdateRedrawsOnlyAShownLine) {
    lines.AddPath(path, "Attack", EMapPointPathType::MutantAttack);
    const auto ahead = Line3(Vector3(1, 1, 0), Vector3(1.5f, 0.5f, 0), Vector3(2, 0, 0));
    lines.UpdatePath("Attack", ahead);
    EXPECT_EQ(Positions(*lines.Shown("Attack")),
              (std::vector<Vector3>{Vector3(2, 0, 0), Vector3(1.5f, 0.5f, 0), Vector3(1, 1, 0)}));
    // An update for an unknown name is ignored, while HidePath throws for one. A redraw may
    // therefore come for a line that is not shown, but hiding has to match an earlier AddPath.
    lines.UpdatePath("Elsewhere", ahead);
    EXPECT_EQ(lines.Shown("Elsewhere"), nullptr);
    EXPECT_EQ(renderer.Copies(), 1u);
}

// Goes through three states of the scene: no entity of that name, one whose behaviour is of
// another type, and one that holds the renderer. The first two throw, so callers get a reference
// and need no null check.
TEST_F(PathLines, TheRendererIsFoundByItsNameOnly) {
    MapContext scene;
    scene.InitializeEntityIndices();
    EXPECT_THROW(MapPathRendererBehaviour::Find(scene), Platform::Exception);
    MapEntity* entity = scene.CreateEntity();
    entity->AddName("PathRenderer");
    entity->AddBehaviour(renderer.object.GetBehaviourRefTo(*renderer.colors));
    EXPECT_THROW(MapPathRendererBehaviour::Find(scene), Platform::Exception) << "not a renderer";
    entity->ReplaceBehaviour(renderer.object.GetBehaviourRefTo(lines));
    EXPECT_EQ(&MapPathRendererBehaviour::Find(scene), &lines);
}

TEST(MovableLine, ACopyScrollsItsOwnMaterialWhileMoving) {
    Platform::Engine::SceneHost host;
    PathTests::Renderer renderer{host};
    Platform::Engine::SceneObject& parent = host.CreateObject("Lines");
    MovableLineRenderer& copy = MovableLineRenderer::Instantiate(*renderer.templateLine, parent);
    ASSERT_NE(copy.Line(), nullptr);
    EXPECT_EQ(copy.Speed(), 2.0f);
    EXPECT_FALSE(copy.Owner().ActiveSelf()) << "as the template";
    EXPECT_EQ(copy.Owner().Parent(), &parent);
    ASSERT_NE(copy.Line()->SharedMaterial(), nullptr);
    // The copy needs a material of its own. With a shared one, scrolling this line would shift the
    // texture of the template and of other lines using it.
    EXPECT_NE(copy.Line()->SharedMaterial(), renderer.templateLine->Line()->SharedMaterial());

    // The copy has not been set moving yet, so these three seconds must leave no offset and must
    // not be made up for later.
    copy.Scroll(3.0);
    EXPECT_EQ(copy.Line()->SharedMaterial()->GetTextureOffset(MovableLineRenderer::MainTexture), Platform::Vector2());
    copy.IsMoving(true);
    copy.Scroll(3.0);
    // speed 2 x 3 s along the direction (0.5, 0)
    EXPECT_EQ(copy.Line()->SharedMaterial()->GetTextureOffset(MovableLineRenderer::MainTexture),
              Platform::Vector2(3.0f, 0.0f));
    EXPECT_EQ(renderer.templateLine->Line()->SharedMaterial()->GetTextureOffset(MovableLineRenderer::MainTexture),
              Platform::Vector2());
}

} // namespace
