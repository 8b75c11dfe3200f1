// The inventory's cell widget pool: taking, parking behind the screen, and the widgets waiting after
// a location load so that a window of up to fifteen cells makes none.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/inventory/cells/CellTemplates.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/window/InventoryCells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;

// Hands out the canvas that parked widgets are expected to hang under.
class Canvases final : public Imra::SimpleUi::ICanvasProvider {
public:
    explicit Canvases(Platform::Ui::Canvas& canvas) : _canvas(canvas) {}
    Platform::Ui::Canvas* Canvas() const override { return &_canvas; }
    // There is no message canvas in this scene, so code that asks for one gets null.
    Platform::Ui::Canvas* MessageCanvas() const override { return nullptr; }

private:
    Platform::Ui::Canvas& _canvas;
};

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// Builds a small scene with one window, Root, and one panel in it, and a pool that makes its
// widgets through a real container. Tests name the panel by its full path, Root.Panel.
class CellsPoolTest : public ::testing::Test {
protected:
    CellsPoolTest() {
        // The canvas behaviour is already on the object from the member initialiser below; the
        // transform is added here, before the pool is made.
        canvasObject.AddBehaviour<Platform::Ui::RectTransform>();
        container.BindInstance(host);
        auto widget = container.Bind<Ui::InventoryUi::CellDrawerWidget>();
        Platform::Di::FromComponentInNewTemplate(widget, &Ui::InventoryUi::BuildCellDrawerWidget);
        // Each resolve has to give a new widget, as the second test holds fifteen at the same
        // time.
        widget.AsTransient();
        container.Bind<Ui::Organizers::CellsFactory>();
        container.Build();
        root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
        // The panel is tied to the grid's scene object, which is how a widget taken for Root.Panel
        // ends up under the grid.
        panel = DuderoContextExtensions::Create(dudero, *root, "Panel", EUiType::Panel, {}, &grid.Owner());
        // The factory can be resolved only after Build, so the pool is an optional filled in at
        // the end of the constructor and not a plain member.
        pool.emplace(Ui::Organizers::CellsPoolNeeds{canvases}, container.Resolve<Ui::Organizers::CellsFactory>(),
                     dudero);
    }

    // Declared first because the objects below are created in it, and so destroyed after them.
    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& canvasObject = host.CreateObject("Canvas");
    Platform::Ui::Canvas& canvas = canvasObject.AddBehaviour<Platform::Ui::Canvas>();
    Canvases canvases{canvas};
    Platform::Ui::RectTransform& grid = host.CreateObject("Grid").AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Di::Container container{"Gameplay"};
    IndexedDudero dudero;
    DuderoEntity* root = nullptr;
    DuderoEntity* panel = nullptr;
    std::optional<Ui::Organizers::CellsPool> pool;
};

TEST_F(CellsPoolTest, TakesAWidgetUnderItsParentAndParksItBehindTheScreen) {
    // The widget's full name is the parent's name, a dot and the name given: Root.Panel and
    // Pockets.Cell.0 make Root.Panel.Pockets.Cell.0.
    DuderoEntity* cell = pool->Get("Pockets.Cell.0", "Root.Panel", nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name().Value, "Root.Panel.Pockets.Cell.0");
    EXPECT_EQ(cell->parent().Id, panel->id().Value);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->uiType().Value, EUiType::InventoryCell);
    // Fetched while the cell is in use and kept, so that the checks after Return look at the same
    // scene object.
    Platform::Engine::SceneObject& object = cell->rectTransform().Reference->Owner();
    EXPECT_EQ(object.Parent(), &grid.Owner()) << "in the parent element's transform";

    // Without an id to lose, the hasCellId check after Return would pass whether or not Return
    // clears it.
    cell->ReplaceCellId(Zelk::Storekeeper::CellId(4));
    pool->Return(*cell);
    EXPECT_FALSE(cell->hasCellId());
    EXPECT_FALSE(cell->hasName());
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(object.Parent(), &canvasObject);
    // The position is read as a world pose, so it holds whatever the canvas object's own transform
    // adds.
    const Platform::Vector3 parked = Platform::Engine::PoseOf(object).position;
    EXPECT_FLOAT_EQ(parked.x, -5000.0f);
    EXPECT_FLOAT_EQ(parked.y, -5000.0f);
    EXPECT_EQ(pool->Get("Pockets.Cell.1", "Root.Panel", nullptr), cell) << "taken again";
    EXPECT_EQ(pool->Get("Pockets.Cell.2", "Root.Missing", nullptr), nullptr) << "no parent element, no widget";
}

TEST_F(CellsPoolTest, AfterALocationLoadFifteenWidgetsWaitAndAFifteenCellWindowMakesNone) {
    pool->OnLocationLoaded();
    EXPECT_EQ(pool->ParkedCount(), Ui::Organizers::CellsPool::Prewarmed);
    // The count includes Root and Panel besides the fifteen widgets, so only its staying the same
    // matters, not its value.
    const std::size_t made = dudero.GetEntities().size();
    std::vector<DuderoEntity*> cells;
    for (int i = 0; i < 15; ++i) cells.push_back(pool->Get("Cell." + std::to_string(i), "Root.Panel", nullptr));
    EXPECT_EQ(dudero.GetEntities().size(), made) << "no new element";
    // Fifteen taken leave none, which also ties the Prewarmed constant to the fifteen cells of the
    // largest window.
    EXPECT_EQ(pool->ParkedCount(), 0u);
    // The widgets must be back before the second load, so that the load finds a full pool: it tops
    // up to fifteen and does not add fifteen to reach thirty.
    for (DuderoEntity* cell : cells) pool->Return(*cell);
    pool->OnLocationLoaded();
    EXPECT_EQ(pool->ParkedCount(), 15u) << "a second load makes no more";
}

} // namespace
