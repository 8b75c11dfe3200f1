// The placement grid by building mode and catalogue tab, and the frame around the piece under the
// cursor.

#include "BuildingWorld.h"

#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/render/Material.h"
#include "platform/tasks/Scheduler.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/ui/SelectBuildingBehaviour.h"
#include "world/building/views/BuildingGridBehaviour.h"
#include "world/building/views/GridDrawingSystem.h"
#include "world/building/views/SelectionFrameBuildingSystem.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GridDrawingTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;
using Platform::Vector4;

// Checks the placement grid as its system drives it, then the frame around the cursor piece. In
// the grid tests LoadPlan makes the view, the mode with the catalogue tab or the cursor piece
// picks a grid size, and Frame runs the system. Results are read back from the shader globals and
// from the view's scene object. The view does not exist until an enabled plan is loaded, so View()
// needs LoadPlan(true) first. The frame tests put components on a piece, execute their own system
// and read the frame's objects.
struct GridDrawing : ::testing::Test, Support::Building::BuildingWorld {
    GridDrawing() {
        time.BeginFrame(0.1);
        // The last number of a row is its alpha, which comes out as w of the parameters vector.
        // ExtraLarge has no row, which the missing settings test relies on, and Smallest must stay
        // at index 3, where another test edits it.
        database->BuildingSettings.GridSettings = {
            {EGridSize::Small, 0.5f, 0.1f, 6.0f, 0.2f},
            {EGridSize::Normal, 1.0f, 0.5f, 12.0f, 0.35f},
            {EGridSize::Large, 2.0f, 1.0f, 24.0f, 0.5f},
            {EGridSize::Smallest, 0.25f, 0.0f, 3.0f, 0.1f},
        };
        building.octreeEntity()->ReplaceBuildingSettings(true, Platform::Vector2Int{20, 30}, CameraLimit{});
        target.isCameraTarget(true);
        // Away from the spot where Cursor() puts its piece, so a grid centred on the wrong one of
        // the two would show.
        target.AddPosition(Vector3{4.0f, 1.0f, -3.0f});
    }
    ~GridDrawing() override { building.DestroyAllEntities(); }

    // The plan is handed straight to the system, so no signal bus is needed and the getter may
    // return null. Every call makes a new plan object.
    void LoadPlan(bool enabled) {
        auto& plan = host.CreateObject("Plan").AddBehaviour<Ecs::Structures::PlanBehaviour>(
            scheduler, [] { return static_cast<Platform::Di::SignalBus*>(nullptr); });
        plan.Settings.Enabled = enabled;
        plan.Settings.Size = {20, 30};
        grid.OnPlanLoaded(plan);
    }
    // Time moves on by 0.1 s before the system runs, which the fade needs. Tests that expect a
    // throw call Execute directly instead.
    void Frame() {
        time.BeginFrame(0.1);
        scheduler.Update();
        grid.Execute();
    }
    void Mode(EBuildingMode mode) { building.ReplaceBuildingMode(mode); }
    // The second size stays Normal whatever the caller asks for, so a grid drawn from it instead
    // of the first would fail the comparison.
    BuildingEntity& Cursor(EGridSize size, float y) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddGridSize(size, EGridSize::Normal);
        piece.AddPosition(Vector3{1.0f, y, 2.0f});
        piece.AddCursor(Vector3{1.0f, y, 2.0f});
        return piece;
    }
    Vector4 Parameters() const { return globals.GetVector(GridDrawingSystem::ParametersName); }
    Vector4 Expected(EGridSize size) const { return database->BuildingSettings.GetVector(size); }
    Platform::Engine::SceneObject& View() const { return grid.Grid()->Owner(); }

    Platform::Tasks::MainThreadScheduler scheduler{time};
    Platform::Render::ShaderGlobals globals;
    Ecs::Building::Ui::BuildingFilterPresenter filter;
    BuildingGridBehaviour authored;
    GameEntity& target = *game.CreateEntity();
    // Declared last because it is built from the members above it: they exist before it and are
    // destroyed after it.
    GridDrawingSystem grid{{building, game, *database, filter, authored, globals, scheduler, time, host, scenes}};
};

TEST_F(GridDrawing, APlanThatAllowsBuildingGetsAHiddenGridOfItsAreaInTheMainScene) {
    LoadPlan(false);
    EXPECT_EQ(grid.Grid(), nullptr);
    LoadPlan(true);
    ASSERT_NE(grid.Grid(), nullptr);
    EXPECT_EQ(View().Name(), GridDrawingSystem::ObjectName);
    EXPECT_EQ(View().GetScene(), &main);
    // The plan's size 20 x 30 becomes the x and y scale, and z stays 1.
    EXPECT_EQ(View().LocalScale(), (Vector3{20.0f, 30.0f, 1.0f}));
    EXPECT_FALSE(View().ActiveSelf());
    EXPECT_FALSE(grid.Grid()->Shown());
}

TEST_F(GridDrawing, StandbyShowsTheGridOfTheTabAtTheCameraTarget) {
    LoadPlan(true);
    Mode(EBuildingMode::Standby);
    const struct {
        EBuildingType tab;
        EGridSize size;
    } cases[] = {{EBuildingType::Structure, EGridSize::Large},
                 {EBuildingType::Station, EGridSize::Normal},
                 {EBuildingType::Furniture, EGridSize::Normal},
                 {EBuildingType::Raid, EGridSize::Normal},
                 {EBuildingType::Structure, EGridSize::Large}};
    // Structure comes first and last, so the grid must also return to Large after three tabs with
    // Normal.
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.tab));
        filter.CurrentBuildType(c.tab);
        Frame();
        EXPECT_TRUE(View().ActiveSelf());
        EXPECT_EQ(Parameters(), Expected(c.size));
        EXPECT_EQ(globals.GetVector(GridDrawingSystem::PositionName), (Vector4{4.0f, 1.0f, -3.0f, 0.0f}));
        // No piece under the cursor: the grid lies at 0, lifted by the view.
        EXPECT_EQ(View().LocalPosition(), (Vector3{0.0f, 0.25f, 0.0f}));
    }
}

TEST_F(GridDrawing, PlacingShowsTheCursorPiecesGridAtItsHeightAndNoneFadesItOut) {
    LoadPlan(true);
    Cursor(EGridSize::Small, 1.5f);
    for (EBuildingMode mode : {EBuildingMode::Create, EBuildingMode::Edit, EBuildingMode::Move}) {
        SCOPED_TRACE(ToString(mode));
        Mode(mode);
        Frame();
        EXPECT_TRUE(View().ActiveSelf());
        EXPECT_EQ(Parameters(), Expected(EGridSize::Small));
        // The piece's height 1.5 plus the view's lift of 0.25 gives 1.75.
        EXPECT_EQ(View().LocalPosition(), (Vector3{0.0f, 1.75f, 0.0f}));
    }
    // Building mode off: hidden every frame, the grid fades out over about half a second and goes.
    Mode(EBuildingMode::None);
    int frames = 0;
    // The limit of 20 frames ends the loop if the grid never hides. At 0.1 s a frame, a fade of
    // half a second takes about 5 frames, within the 8 allowed below.
    while (View().ActiveSelf() && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(View().ActiveSelf());
    EXPECT_LE(frames, 8);
    EXPECT_LE(Parameters().w, BuildingGridBehaviour::FadeEnd);
}

TEST_F(GridDrawing, TheSettingsAreReadOnlyWhenTheSizeChanges) {
    LoadPlan(true);
    Mode(EBuildingMode::Standby);
    // The first grid is read even when it is the smallest (the size's zero value).
    BuildingEntity& piece = Cursor(EGridSize::Smallest, 0.0f);
    // No frame has run in Standby, so the first size the system meets is Smallest.
    Mode(EBuildingMode::Create);
    Frame();
    EXPECT_EQ(Parameters(), Expected(EGridSize::Smallest));
    database->BuildingSettings.GridSettings[3].Alpha = 0.9f;
    Frame();
    // The row now says 0.9, but the size has not changed, so the 0.1 read earlier still stands.
    EXPECT_FLOAT_EQ(Parameters().w, 0.1f);
    piece.ReplaceGridSize(EGridSize::Normal, EGridSize::Normal);
    Frame();
    EXPECT_EQ(Parameters(), Expected(EGridSize::Normal));
    // Going to Normal and back makes Smallest a new size again, and only now does the edited alpha
    // arrive.
    piece.ReplaceGridSize(EGridSize::Smallest, EGridSize::Normal);
    Frame();
    EXPECT_FLOAT_EQ(Parameters().w, 0.9f);
}

TEST_F(GridDrawing, OutOfRangeModesAndTabsAndGridsWithoutSettingsThrow) {
    LoadPlan(true);
    Mode(EBuildingMode::Standby);
    // These tabs have no grid size of their own, so in Standby they throw rather than fall back to
    // a default.
    for (EBuildingType tab : {EBuildingType::None, EBuildingType::Defence, EBuildingType::Npc}) {
        SCOPED_TRACE(ToString(tab));
        filter.CurrentBuildType(tab);
        EXPECT_THROW(grid.Execute(), Platform::Exception);
    }
    Mode(static_cast<EBuildingMode>(5));
    EXPECT_THROW(grid.Execute(), Platform::Exception);
    Cursor(EGridSize::ExtraLarge, 0.0f);
    // The tab is still Npc from the loop above. Create takes its size from the cursor piece, so
    // the error is about the missing settings and not about the tab.
    Mode(EBuildingMode::Create);
    try {
        grid.Execute();
        ADD_FAILURE() << "a grid without settings was drawn";
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Can't find settings for grid size 'ExtraLarge'!");
    }
}

TEST_F(GridDrawing, NothingIsDrawnWithoutAGridViewOrWhileBuildingIsOff) {
    Mode(EBuildingMode::Standby);
    grid.Execute();
    // Parameters that were never set read as a zero vector, which shows here that Execute returned
    // without writing them.
    EXPECT_EQ(Parameters(), Vector4{});
    LoadPlan(true);
    // The first argument is the switch for building. The fixture turns it on, and here it goes off
    // with the view already made.
    building.octreeEntity()->ReplaceBuildingSettings(false, Platform::Vector2Int{20, 30}, CameraLimit{});
    // Neither a wrong tab nor a wrong mode is looked at then.
    filter.CurrentBuildType(EBuildingType::Npc);
    Frame();
    EXPECT_FALSE(View().ActiveSelf());
    EXPECT_EQ(Parameters(), Vector4{});
}

// The system makes its frame from the authored template while it is being constructed, so the
// references to the frame and its root can be bound at once. The members depend on each other from
// top to bottom and must keep this order.
struct SelectionFrame : ::testing::Test, Support::Building::BuildingWorld {
    // The system outlives the body: it stops collecting before the pieces go.
    ~SelectionFrame() override {
        system.Deactivate();
        building.DestroyAllEntities();
    }
    static std::shared_ptr<Ecs::Building::Ui::SelectBuildingBehaviour> Authored() {
        auto frame = std::make_shared<Ecs::Building::Ui::SelectBuildingBehaviour>();
        // The indent is the gap between the piece's box and the corners, added to the half extents
        // on x and z.
        frame->_indent = 0.5f;
        return frame;
    }

    std::shared_ptr<Ecs::Building::Ui::SelectBuildingBehaviour> template_ = Authored();
    Ecs::Building::Ui::SelectBuildingBehaviour& authored = *template_;
    SelectionFrameBuildingSystem system{{building, authored, host, scenes}};
    Ecs::Building::Ui::SelectBuildingBehaviour& frame = *system.Frame();
    Platform::Engine::SceneObject& root = *frame._frame.Get();
};

TEST_F(SelectionFrame, TheFrameIsMadeInTheMainSceneWithItsCornersAndHiddenAtOnce) {
    EXPECT_EQ(frame.Owner().GetScene(), &main);
    EXPECT_EQ(frame._indent, 0.5f);
    EXPECT_FALSE(root.ActiveSelf());
    for (const auto* corner : {&frame._border, &frame._border1, &frame._border2, &frame._border3})
        EXPECT_NE(corner->Get(), nullptr);
}

TEST_F(SelectionFrame, TheFrameFollowsTheCursorAroundThePiecesWorldBoxAndHidesWithoutIt) {
    BuildingEntity& piece = *building.CreateEntity();
    piece.AddBounds(Platform::Bounds{{0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 4.0f}});
    piece.AddPosition(Vector3{1.0f, 1.0f, 3.0f});
    piece.AddRotation(0.0f);
    piece.AddCursor(Vector3{1.0f, 1.0f, 3.0f});
    system.Execute();
    ASSERT_TRUE(root.ActiveSelf());
    // The box centred at (1, 2, 3) with half extents (2, 1, 4): the frame at its bottom.
    EXPECT_EQ(root.LocalPosition(), (Vector3{1.0f, 1.0f, 3.0f}));
    // Half extents 2 and 4 plus the indent 0.5 give 2.5 and 4.5. Corners are local to the root, so
    // the piece's position plays no part.
    EXPECT_EQ(frame._border2.Get()->LocalPosition(), (Vector3{2.5f, 0.0f, 4.5f}));

    // Moved and turned a quarter: the frame goes along, its corners swapped to the turned box.
    piece.ReplacePosition(Vector3{-2.0f, 0.0f, 5.0f});
    piece.ReplaceRotation(90.0f);
    piece.ReplaceCursor(Vector3{-2.0f, 0.0f, 5.0f});
    system.Execute();
    const Platform::Bounds box = OctreeExtensions::GetBounds(piece);
    // Box centre height 0 + 1 less half height 1 puts the root at y = 0, the bottom of the moved
    // box.
    EXPECT_EQ(root.LocalPosition(), (Vector3{box.center.x, box.center.y - box.extents.y, box.center.z}));
    // The quarter turn swaps the half extents to 4 and 2, so the corner lies at 4.5 and 2.5. A
    // tolerance is used because turning the box may leave a rounding error.
    EXPECT_NEAR(frame._border2.Get()->LocalPosition().x, 4.5f, 1e-5f);
    EXPECT_NEAR(frame._border2.Get()->LocalPosition().z, 2.5f, 1e-5f);

    piece.RemoveCursor();
    system.Execute();
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(SelectionFrame, APieceWithoutABoxIsNotFramed) {
    BuildingEntity& piece = *building.CreateEntity();
    // Only a cursor is added, without bounds. The frame must stay hidden as it was made, and the
    // system must not fail on the missing component.
    piece.AddCursor(Vector3{1.0f, 0.0f, 1.0f});
    system.Execute();
    EXPECT_FALSE(root.ActiveSelf());
}

} // namespace

} // namespace GridDrawingTest
