// The gameplay scene's interface installer: the local layer's window signals, then its rows in
// list order, of which the classes that exist bind; and the generated installer no scene calls.

#include "composition/UiInstaller.h"
#include "composition/EcsInstaller.h"
#include "composition/ManifestReading.h"
#include "composition/UiBindingsInstaller.h"
#include "platform/di/Container.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/simpleui/WindowSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CompositionTests::DumpedClasses;
using CompositionTests::RowNames;
using Imra::SimpleUi::EWindowLayer;
using Zelk::InstallerGenerator::ExecutionPriority;

// Compares the manifests themselves, with no container involved. RowNames gives class names
// without namespaces; the next test sees the same classes with their namespaces, as the container
// reports them.
TEST(UiInstallerTest, ListsTheWindowsTheLibrarysServicesTheCellDrawersAndThePanelServicesInOrder) {
    EXPECT_EQ(RowNames(Ecs::UiBindingsInstallerManifest(), ExecutionPriority::None),
              (std::vector<std::string>{"HudWindow",
                                        "InventoryWindow",
                                        "CrateWindow",
                                        "CorpseLootWindow",
                                        "BlueprintsWindow",
                                        "LevelUpWindow",
                                        "DeadWindow",
                                        "ConvoyDeadWindow",
                                        "DailyRewardWindow",
                                        "QuestsWindow",
                                        "UiFilterManager",
                                        "UiViewFactory",
                                        "PoolFactoryProcessor",
                                        "CellDrawerFactory",
                                        "CellDrawerPool",
                                        "ClothCellDrawerFactory",
                                        "ClothCellDrawerPool",
                                        "CellSlotDrawerFactory",
                                        "CellSlotDrawerPool",
                                        "ContainerDrawerPanelProvider",
                                        "DraggableCellController",
                                        "CellDrawerPanelBuilder",
                                        "CharacterStatusPanelSystem"}));
    // This manifest is not grouped, yet its rows are read above under the None priority, so None
    // is the key to use for a plain list as well.
    EXPECT_FALSE(Ecs::UiBindingsInstallerManifest().grouped);
    // The generated installer: one class in its None group.
    EXPECT_EQ(RowNames(Ecs::UiInstallerManifest(), ExecutionPriority::None),
              (std::vector<std::string>{"CharacterStatusPanelSystem"}));
    // Counts rows over all priorities. Since the None group already holds one row, a total of 1
    // means that no other group has any.
    EXPECT_EQ(Ecs::UiInstallerManifest().rows.size(), 1u);
}

// InstallBindings is called directly and the container is never built, so no window or service is
// constructed and none of their dependencies has to be bound here. What is checked is the set of
// bindings and the declared signals.
TEST(UiInstallerTest, DeclaresTheLocalWindowSignalsThenBindsTheExistingClassesInListOrder) {
    Platform::Di::Container scene("Gameplay");
    // The installer is a temporary that is gone when this statement ends, so all that follows
    // reads what it left in the container.
    Ecs::Installers::UiInstaller().InstallBindings(scene);

    // This shows that the installer follows its manifest, but a change to the manifest would move
    // both sides together. The literal list below does not move with it, and so pins the actual
    // classes and their order.
    EXPECT_EQ(DumpedClasses(scene), CompositionTests::BoundClasses(Ecs::UiBindingsInstallerManifest()));
    // These are the same 23 classes in the same order as the short names in the previous test, so
    // each listed row binds at present. A row added without a class behind it would belong in that
    // list and not in this one.
    EXPECT_EQ(DumpedClasses(scene), (std::vector<std::string>{"Ui::Hud::HudWindow",
                                                              "Ui::Organizers::InventoryWindow",
                                                              "Stations::Ui::CrateWindow",
                                                              "Stations::Ui::CorpseLootWindow",
                                                              "Ui::Blueprints::BlueprintsWindow",
                                                              "Ui::Hud::LevelUpWindow",
                                                              "Ui::Death::DeadWindow",
                                                              "Ui::Convoy::ConvoyDeadWindow",
                                                              "Ui::DailyRewardWindow",
                                                              "Ui::Guidance::QuestsWindow",
                                                              "Imra::SimpleUi::UiFilterManager",
                                                              "Imra::SimpleUi::UiViewFactory",
                                                              "Zelk::PoolFactoryProcessor",
                                                              "Ui::InventoryUi::CellDrawerFactory",
                                                              "Ui::InventoryUi::CellDrawerPool",
                                                              "Ui::InventoryUi::ClothCellDrawerFactory",
                                                              "Ui::InventoryUi::ClothCellDrawerPool",
                                                              "Ui::InventoryUi::CellSlotDrawerFactory",
                                                              "Ui::InventoryUi::CellSlotDrawerPool",
                                                              "Ui::InventoryUi::ContainerDrawerPanelProvider",
                                                              "Ui::InventoryUi::DraggableCellController",
                                                              "Tarvesk::Windows::CellDrawerPanelBuilder",
                                                              "Ui::Organizers::CharacterStatusPanelSystem"}));
    // A signal is declared per type and layer, so the three window signals are each asked for with
    // the Local layer.
    EXPECT_TRUE(scene.Bus().IsDeclared<Imra::SimpleUi::SignalOpenWindow>(EWindowLayer::Local));
    EXPECT_TRUE(scene.Bus().IsDeclared<Imra::SimpleUi::SignalBackWindow>(EWindowLayer::Local));
    EXPECT_TRUE(scene.Bus().IsDeclared<Imra::SimpleUi::SignalActiveWindow>(EWindowLayer::Local));
    // The same signal type under the Project layer stays undeclared, which shows that the layer is
    // part of the key and that this scene installer does not declare project-wide signals.
    EXPECT_FALSE(scene.Bus().IsDeclared<Imra::SimpleUi::SignalActiveWindow>(EWindowLayer::Project));
}

} // namespace
