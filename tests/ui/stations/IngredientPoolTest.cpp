// The pool of ingredient rows: rows named under their parent element and placed under the
// container where they stand in the world, idle rows waiting under the canvas.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/stations/StationUiFixture.h"
#include "ui/stations/StationUiStandIns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Duderos::DuderoContextExtensions;

// Takes rows from a pool and gives them back in a headless engine, then checks the name, parent,
// position and flags each row ends up with. The fixture builds a root element with a panel below
// it, since the pool finds a row's parent by its full name, here Root.Craft, and a separate
// container object for rows to be shown in. The context sets up its entity indices in its
// constructor, before the fixture creates its first element.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

class IngredientRowsTest : public ::testing::Test {
protected:
    IngredientRowsTest() {
        DuderoEntity* root = dudero.CreateEntity();
        root->AddName("Root");
        root->AddId(InstanceId(1));
        panel = DuderoContextExtensions::Create(dudero, *root, "Craft", Ecs::Duderos::EUiType::Panel);
        Platform::Engine::SceneObject& object = engine.host.CreateObject("Ingredients");
        container = &object.AddBehaviour<Platform::Ui::RectTransform>();
        // Stands away from the origin so that a wrong move shows: a row that kept its local
        // position on entering the container would land at 40, -20 and not at the canvas's 5, 5.
        object.LocalPosition({40.0f, -20.0f, 0.0f});
    }
    // The pool goes first, while the entities and the engine it works with still exist. The
    // entities follow before the context and the engine are destroyed as members.
    ~IngredientRowsTest() override {
        rows.reset();
        dudero.DestroyAllEntities();
    }
    static Platform::Engine::SceneObject& View(DuderoEntity& row) { return row.rectTransform().Reference->Owner(); }

    Support::Engine::HeadlessEngine engine;
    IndexedDudero dudero;
    std::unique_ptr<StationUiTests::IngredientRows> rows =
        std::make_unique<StationUiTests::IngredientRows>(engine.host, dudero);
    DuderoEntity* panel = nullptr;
    Platform::Ui::RectTransform* container = nullptr;
};

TEST_F(IngredientRowsTest, ARowIsNamedUnderItsParentAndPlacedInTheContainerWhereItStands) {
    rows->canvas.LocalPosition({5.0f, 5.0f, 0.0f});
    DuderoEntity* row = rows->pool.Get("Root.Craft", "Ingredient_0", container);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name().Value, "Root.Craft.Ingredient_0");
    EXPECT_EQ(row->parent().Id, panel->id().Value);
    Platform::Engine::SceneObject& view = View(*row);
    EXPECT_EQ(view.Parent(), &container->Owner());
    // Made under the canvas at its origin, it stays where it was in the world.
    EXPECT_EQ(Platform::Engine::PoseOf(view).position, (Platform::Vector3{5.0f, 5.0f, 0.0f}));
    EXPECT_TRUE(row->isVisible());
}

TEST_F(IngredientRowsTest, WithoutAContainerTheRowStandsUnderTheCanvasAndAMissingParentGivesNone) {
    DuderoEntity* row = rows->pool.Get("Root.Craft", "Ingredient_0", nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(View(*row).Parent(), &rows->canvas);
    // No element is named Root.Gone, so the answer is null even though a container is given.
    EXPECT_EQ(rows->pool.Get("Root.Gone", "Ingredient_0", container), nullptr);
}

TEST_F(IngredientRowsTest, AReturnedRowWaitsUnderTheCanvasFreeOfItsNameAndServesAgain) {
    DuderoEntity* row = rows->pool.Get("Root.Craft", "Ingredient_0", container);
    ASSERT_NE(row, nullptr);
    // A flag left on by the row's last use, which Return has to clear before the row is handed out
    // again.
    row->isCloseCurrentWindow(true);
    // Read before the return, because going back to the canvas changes the row's parent but must
    // not move it in the world.
    const Platform::Vector3 at = Platform::Engine::PoseOf(View(*row)).position;
    rows->pool.Return(*row);
    EXPECT_EQ(View(*row).Parent(), &rows->canvas);
    EXPECT_EQ(Platform::Engine::PoseOf(View(*row)).position, at);
    EXPECT_FALSE(row->isCloseCurrentWindow());
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Craft.Ingredient_0"), nullptr);
    // The same element comes back under its new name.
    EXPECT_EQ(rows->pool.Get("Root.Craft", "Ingredient_3", container), row);
    EXPECT_EQ(row->name().Value, "Root.Craft.Ingredient_3");
    EXPECT_EQ(View(*row).Parent(), &container->Owner());
}

} // namespace
