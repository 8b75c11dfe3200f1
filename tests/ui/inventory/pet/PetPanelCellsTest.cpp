// The dog's window panel built from its template over the model: its bag cells' widgets, the scroll
// above ten cells, and a bag taken off.

#include "PetWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/engine/SceneObject.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/inventory/pet/PetInventoryPanel.h"
#include "ui/inventory/window/StationCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PetPanelCellsTest {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using PetTests::PetWorld;
using Ui::Pet::EPetBackpackControlsState;

// --- The panel built from its template, over the model and its cell widgets ---

// The panel under a window element, its widgets made by the scene's cell pools.
struct PetPanelScene : PetWorld {
    explicit PetPanelScene(std::int32_t bagCells) : PetWorld(bagCells) {
        Support::Windows::PanelScene& scene = panels.scene;
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Pet::PetInventoryPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Pet::BuildPetInventoryPanelView(object, panels.scene.tweens, panels.scene.scheduler,
                                                    panels.scene.engine.loop, panelClock);
            });
        // The cell widgets' templates are made in the scene's host.
        scene.container.BindInstance(scene.engine.host);
        scene.container.BindInstance(presenter);
        scene.container.BindInstance(Model());
        scene.container.BindInstance<Ecs::IClock>(panelClock);
        scene.BindPanel<Ui::Pet::PetInventoryPanel>(std::string(Ui::Pet::PetInventoryPanelAddress));
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Window",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        panel = &scene.container.Resolve<Ui::Pet::PetInventoryPanel>();
        scene.Run(panel->LoadPanel());
    }
    // The container goes first, while the presenter and the model it holds still exist.
    ~PetPanelScene() { panels.scene.EndScene(); }

    // Builds and shows the panel, then runs the refresh it asked for.
    void Open() {
        panel->BuildHierarchy(panels.scene.dudero, window);
        panels.scene.Run(panel->Show());
        Model().OnTick();
    }
    void Hide() { panels.scene.Run(panel->Hide()); }

    // A dog bag in the spine cell, its slots on the character sheet; locked cells still to buy.
    void WearBag(std::int32_t slots, std::int32_t locked = 0) {
        StorekeeperEntity& spine =
            StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), EContainerType::Spine);
        ItemsEntity& bag = containers.Put(spine, 0, "Cloth.Dog.Bag", 1);
        if (locked > 0)
            bag.AddCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>(
                std::vector<Ecs::ContainerCell>{{Ui::Organizers::EContainerCellType::Coins, locked}}));
        sheet->InventorySlots = static_cast<float>(slots);
    }
    void TakeBagOff() {
        StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), EContainerType::Spine)
            .cells()
            .Array->front()
            ->Reset();
        sheet->InventorySlots = 0.0f;
    }

    DuderoEntity* Element(const std::string& suffix) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(panels.scene.dudero, "Root.Window.Panel" + suffix);
    }
    StorekeeperEntity& Bag() {
        return StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50),
                                                         EContainerType::Backpack);
    }
    std::size_t Parked() { return panels.scene.container.Resolve<Ui::Organizers::CellsPool>().ParkedCount(); }

    DuderoEntity* window = nullptr;
    Ui::Pet::PetInventoryPanel* panel = nullptr;
};

TEST(PetPanelCells, TheBagsWidgetsShowTheScrollAboveTenAndGoBackWhenThePanelHides) {
    struct Row {
        const char* name;
        std::int32_t cells, locked;
        bool scroll;
    };
    // Locked cells' widgets count towards the ten.
    for (const Row& row : std::vector<Row>{{"three cells", 3, 0, false},
                                           {"ten cells", 10, 0, false},
                                           {"eleven cells", 11, 0, true},
                                           {"eight cells and two locked", 8, 2, false},
                                           {"nine cells and two locked", 9, 2, true}}) {
        SCOPED_TRACE(row.name);
        PetPanelScene pet(row.cells);
        pet.Food(100, 2, 4);
        pet.WearBag(row.cells, row.locked);
        pet.Open();

        const std::vector<InstanceId> widgets = pet.presenter.BackpackCells.Value();
        ASSERT_EQ(widgets.size(), static_cast<std::size_t>(row.cells + row.locked));
        ASSERT_NE(pet.Element(".BagScroll"), nullptr);
        EXPECT_EQ(pet.Element(".BagScroll")->isVisible(), row.scroll);
        EXPECT_TRUE(pet.Element(".BagContainer")->isVisible());
        EXPECT_FALSE(pet.Element(".NoBagMessageContainer")->isVisible());
        DuderoEntity* holder = pet.Element(".ItemsContainer");
        ASSERT_TRUE(holder != nullptr && holder->hasRectTransform());
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            DuderoEntity* widget = GetEntityWithId(pet.panels.scene.dudero, widgets[i]);
            ASSERT_TRUE(widget != nullptr && widget->hasRectTransform());
            // Named after the panel, placed in the bag's scroll content.
            const bool locked = i >= static_cast<std::size_t>(row.cells);
            if (!locked) {
                EXPECT_EQ(widget->name().Value, "Root.Window.Panel.Backpack.Cell." + std::to_string(i));
            }
            EXPECT_EQ(widget->hasCellId(), !locked);
            const auto* placed = widget->rectTransform().Reference.Get();
            const auto* content = holder->rectTransform().Reference.Get();
            ASSERT_TRUE(placed != nullptr && content != nullptr);
            EXPECT_EQ(placed->Owner().Parent(), &content->Owner());
            // Set by the panel on every widget; the cell refresh gives real cells their own icon back, so
            // it stays on the locked ones.
            ASSERT_TRUE(widget->hasIconId());
            EXPECT_EQ(widget->iconId().Value, Ui::Pet::PetInventoryPanel::LockIcon);
        }
        EXPECT_TRUE(pet.Bag().isTossOther());

        const std::size_t parked = pet.Parked();
        pet.Hide();
        EXPECT_TRUE(pet.presenter.BackpackCells.Value().empty());
        EXPECT_EQ(pet.Parked(), parked + static_cast<std::size_t>(row.cells));
        for (const InstanceId& id : widgets) {
            DuderoEntity* widget = GetEntityWithId(pet.panels.scene.dudero, id);
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(widget->hasName()) << "parked in its pool";
        }
        EXPECT_FALSE(pet.Bag().isTossOther());

        // Shown again, the bag's widgets come back from the pool, not made anew.
        pet.Open();
        EXPECT_EQ(pet.presenter.BackpackCells.Value().size(), widgets.size());
        EXPECT_EQ(pet.Parked(), parked);
        EXPECT_EQ(pet.Element(".BagScroll")->isVisible(), row.scroll);
    }
}

TEST(PetPanelCells, ABagTakenOffKeepsItsWidgetsAndShowsTheNoBagMessage) {
    PetPanelScene pet(4);
    pet.Food(100, 2, 4);
    pet.WearBag(4);
    pet.Open();
    const std::vector<InstanceId> widgets = pet.presenter.BackpackCells.Value();
    ASSERT_EQ(widgets.size(), 4u);
    // Staying at the base with an empty bag: the dog can be taken along.
    EXPECT_EQ(pet.presenter.BackpackControlsState.Value(), EPetBackpackControlsState::Take);
    EXPECT_TRUE(pet.Element(".TakeButtonContainer")->isVisible());

    pet.TakeBagOff();
    pet.Model().Refresh();
    pet.Model().OnTick();
    EXPECT_EQ(pet.presenter.BackpackControlsState.Value(), EPetBackpackControlsState::NoBag);
    EXPECT_EQ(pet.presenter.BackpackCells.Value(), widgets);
    for (const InstanceId& id : widgets) {
        DuderoEntity* widget = GetEntityWithId(pet.panels.scene.dudero, id);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->hasName()) << "still the bag's widget";
    }
    EXPECT_FALSE(pet.Element(".BagContainer")->isVisible());
    EXPECT_TRUE(pet.Element(".NeedBagMessage")->isVisible());
    EXPECT_TRUE(pet.Element(".NoBagMessageContainer")->isVisible());
    EXPECT_FALSE(pet.Element(".BagInABagMessageContainer")->isVisible());
    EXPECT_FALSE(pet.Element(".TakeButtonContainer")->isVisible());
}

} // namespace

} // namespace PetPanelCellsTest
