// The scenario conditions on interface elements, the station, repair and item-upgrade panels and
// the structures of the scene, each read from a blueprint.

#include "ConditionWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/anim/SequencePlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace ScenarioConditionTests {
namespace {

using Blueprints::ECanProduce;
using Ecs::Structures::EStructureState;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;
using W = ConditionWorld;

// Makes an entity that carries nothing but its name. The flags for active, pointed at and selected
// stay unset, so a row that adds nothing more is the negative case of its condition.
DuderoEntity& Element(W& w, const std::string& name) {
    DuderoEntity& element = *w.contexts.dudero().CreateEntity();
    element.AddName(name);
    return element;
}

// The current state points at a cell element; the cell holds the axe #5.
void PointedCell(W& w) {
    // The state keeps the target as a name, not as a reference to an entity. That is why a row can
    // point at "Root.Tab" without creating it and expect false.
    w.state.AddPointAt("Root.Inventory.Cell");
    // Cell id 40 is the one link between the two: the item and the interface element both carry
    // it, and neither refers to the other. Change the number in both places or the pointed cell
    // holds nothing.
    w.Item(ItemInstanceId(5, ItemId("Weapon.Axe"))).AddCellId(Zelk::Storekeeper::CellId(40));
    Element(w, "Root.Inventory.Cell").AddCellId(Zelk::Storekeeper::CellId(40));
}

// The axe starts as a weapon that is neither broken nor levelled. Rows that need either add it to
// the returned entity.
ItemsEntity& Axe(W& w) {
    ItemsEntity& axe = w.Item(ItemInstanceId(5, ItemId("Weapon.Axe")));
    axe.AddItemType(Zelk::Storekeeper::EItemType::Weapon);
    return axe;
}

// The level passed in is the stored one, and the conditions compare one more than that. With 1
// stored, "Equal 2" holds on the station and on its upgrade panel, while "Equal 1" on the panel
// does not.
StructureEntity& Workbench(W& w, std::int32_t stored) {
    StructureEntity& station = w.Structure("Workbench");
    station.AddStationLevel(stored);
    return station;
}

// A sequence of 5 s stopped at the time, on the structure "Cutscene".
void Director(W& w, double at) {
    // The player lives on a scene object and the structure gets a reference to it as a behaviour.
    // The condition is given just the structure's name, so it has to reach the player through that
    // reference.
    Platform::Engine::SceneObject& object = w.anim.Object("Cutscene");
    auto& player = object.AddBehaviour<Platform::Anim::SequencePlayer>(w.anim.clock);
    // The asset has no markers. What counts is its length of 5.0 s, against which the stopped time
    // is judged.
    player.Asset(std::make_shared<Platform::Anim::SequenceAsset>("Intro", 5.0f, std::vector<std::string>{},
                                                                 std::vector<Platform::Anim::SequenceMarker>{}));
    player.Time(at);
    // This name must match "_structureWithDirector" in the blueprint text, since that is how the
    // condition finds the structure.
    w.Structure("Cutscene").AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(player));
}

// A row gives a label, the members of the blueprint without their outer braces, a step that
// prepares the world, and the expected answer. A null step leaves the world unprepared, which is
// how the rows for a missing element, item, station or structure are made.
TEST(ScenarioInterfaceConditionsTest, EachConditionAnswersItsTable) {
    // The four rows that share this text separate finished states from one in progress: PickUpEnd
    // and Used answer true, PickUp answers false, and so does a structure that does not exist.
    constexpr const char* Used = R"("Kind": "StructureUsedCondition", "_structureName": "Chest")";
    // Completion has a tolerance before the end. At 4.95 of 5.0 there are 0.05 s left and the
    // answer is true; at 4.8 there are 0.2 s left and it is false.
    constexpr const char* Done = R"("Kind": "SequenceDirectorAreCompleteTransitionCondition",)"
                                 R"( "_structureWithDirector": "Cutscene")";
    RunTable({
        {"the panel made", R"("Kind": "PanelCreatedCondition", "_targetName": "Root.Station")",
         [](W& w) { Element(w, "Root.Station"); }, true},
        {"no panel", R"("Kind": "PanelCreatedCondition", "_targetName": "Root.Station")", nullptr, false},
        {"an active element", R"("Kind": "AtDuderoCondition", "_targetName": "Root.Station")",
         [](W& w) { Element(w, "Root.Station").isActive(true); }, true},
        {"an inactive element", R"("Kind": "AtDuderoCondition", "_targetName": "Root.Station")",
         [](W& w) { Element(w, "Root.Station"); }, false},
        {"no element to be active", R"("Kind": "AtDuderoCondition", "_targetName": "Root.Station")", nullptr, false},
        {"pointed at", R"("Kind": "PointAtCondition", "_targetName": "Root.Station")",
         [](W& w) { Element(w, "Root.Station").isPointAt(true); }, true},
        {"not pointed at", R"("Kind": "PointAtCondition", "_targetName": "Root.Station")",
         [](W& w) { Element(w, "Root.Station"); }, false},
        {"the pointed element selected", R"("Kind": "PointedDuderoElementSelectedCondition")",
         [](W& w) {
             w.state.AddPointAt("Root.Tab");
             // The flag sits on the element whose name the state points at, so both halves of the
             // condition meet on one entity.
             Element(w, "Root.Tab").isSelected(true);
         },
         true},
        {"the pointed element not selected", R"("Kind": "PointedDuderoElementSelectedCondition")",
         [](W& w) {
             w.state.AddPointAt("Root.Tab");
             Element(w, "Root.Tab");
             // A selected element elsewhere must not count. Without this line, a condition that
             // accepted any selected element would still pass the row.
             Element(w, "Root.Other").isSelected(true);
         },
         false},
        {"no pointed element", R"("Kind": "PointedDuderoElementSelectedCondition")",
         [](W& w) { w.state.AddPointAt("Root.Tab"); }, false},
        {"the pointed cell holds the selected item", R"("Kind": "PointAtHasItemCondition")",
         [](W& w) {
             PointedCell(w);
             // The selection agrees with the item in the cell in both number and kind, which is
             // the full match that the condition asks for.
             w.brain.AddSelectedInventoryItem(5, ItemId("Weapon.Axe"));
         },
         true},
        // The instance's own equality compares the number only.
        {"the same number of another kind", R"("Kind": "PointAtHasItemCondition")",
         [](W& w) {
             PointedCell(w);
             // The number 5 equals that of the axe in the cell, so comparing instances alone would
             // give true. The expected false shows that the item kind is compared as well.
             w.brain.AddSelectedInventoryItem(5, ItemId("Weapon.Machete"));
         },
         false},
        {"the pointed element has no cell", R"("Kind": "PointAtHasItemCondition")",
         [](W& w) {
             w.state.AddPointAt("Root.Inventory.Cell");
             // The helper for a pointed cell is not used here because it would add a cell id. This
             // element is found by name but leads to no cell, and the answer is false rather than
             // an error.
             Element(w, "Root.Inventory.Cell");
             // The selection is still filled in, so an empty selection cannot be the reason for
             // the false answer.
             w.brain.AddSelectedInventoryItem(5, ItemId("Weapon.Axe"));
         },
         false},
        {"a broken weapon in repair", R"("Kind": "WeaponSelectedInRepairCondition")",
         [](W& w) {
             Axe(w).isBroken(true);
             // The panel holds an instance id, while the broken flag is on the item's entity. The
             // condition therefore has to go from the id to the entity before it can answer.
             w.repairPanel.Selected.Value(ItemInstanceId(5, ItemId("Weapon.Axe")));
         },
         true},
        {"a whole weapon in repair", R"("Kind": "WeaponSelectedInRepairCondition")",
         [](W& w) {
             // Selected in the same way as in the row before, but without the broken flag, so the
             // flag alone decides between the two rows.
             Axe(w);
             w.repairPanel.Selected.Value(ItemInstanceId(5, ItemId("Weapon.Axe")));
         },
         false},
        {"nothing in repair", R"("Kind": "WeaponSelectedInRepairCondition")", [](W& w) { Axe(w).isBroken(true); },
         false},
        {"a build lacking resources", R"("Kind": "NoResourcesBuildStationPanelCondition")",
         [](W& w) { w.buildPanel.CanUpgrade.Value(ECanProduce::FailedDueTheResources); }, true},
        {"a build lacking tools", R"("Kind": "NoResourcesBuildStationPanelCondition")",
         [](W& w) { w.buildPanel.CanUpgrade.Value(ECanProduce::FailedDueTheTools); }, false},
        {"an upgrade lacking resources", R"("Kind": "NoResourcesUpgradePanelCondition")",
         [](W& w) { w.upgradeItemPanel.BlockReason.Value(ECanProduce::FailedDueTheResources); }, true},
        {"an upgrade that may go", R"("Kind": "NoResourcesUpgradePanelCondition")", nullptr, false},
        {"the workbench on the build panel",
         R"("Kind": "StationInBuildStationPanelCondition", "_stationId": "Station.Workbench")",
         [](W& w) { w.buildPanel.StationName.Value(Stations::StationId("Station.Workbench")); }, true},
        {"another station on the build panel",
         R"("Kind": "StationInBuildStationPanelCondition", "_stationId": "Station.Workbench")",
         [](W& w) { w.buildPanel.StationName.Value(Stations::StationId("Station.Stove")); }, false},
        {"two stars Equal 2", R"("Kind": "UpgradePanelItemStarsCondition", "_condition": "Equal", "_stars": 2)",
         [](W& w) {
             // Stars are compared as stored, unlike station levels: level 2 satisfies "Equal 2"
             // with nothing added.
             Axe(w).AddLevel(2);
             w.upgradeItemPanel.Item.Value(ItemInstanceId(5, ItemId("Weapon.Axe")));
         },
         true, false},
        {"no item on the upgrade panel",
         R"("Kind": "UpgradePanelItemStarsCondition", "_condition": "Equal", "_stars": 0)", nullptr, false, false},
        {"panel level Equal 2 at stored 1",
         R"("Kind": "UpgradeStationPanelLevelCondition", "_condition": "Equal", "_level": 2)",
         [](W& w) { w.upgradeStationPanel.StationId.Value(Workbench(w, 1).id().Value); }, true, false},
        {"panel level Equal 1 at stored 1",
         R"("Kind": "UpgradeStationPanelLevelCondition", "_condition": "Equal", "_level": 1)",
         [](W& w) { w.upgradeStationPanel.StationId.Value(Workbench(w, 1).id().Value); }, false, false},
        {"no station on the upgrade panel",
         R"("Kind": "UpgradeStationPanelLevelCondition", "_condition": "Less", "_level": 9)", nullptr, false, false},
        {"the default, lacking resources", R"("Kind": "StationUpgradePanelCanProduceCondition")",
         [](W& w) { w.upgradeStationPanel.CanCraft.Value(ECanProduce::FailedDueTheResources); }, true, false},
        {"the default, may craft", R"("Kind": "StationUpgradePanelCanProduceCondition")", nullptr, false, false},
        {"Success asked, may craft", R"("Kind": "StationUpgradePanelCanProduceCondition", "_canProduce": "Success")",
         nullptr, true, false},
        {"station level Equal 2 at stored 1",
         R"("Kind": "StationUpgradeLevelCondition", "_stationName": "Workbench", "_condition": "Equal", "_level": 2)",
         [](W& w) { Workbench(w, 1); }, true, false},
        {"no station of the name",
         R"("Kind": "StationUpgradeLevelCondition", "_stationName": "Workbench", "_condition": "Less", "_level": 9)",
         nullptr, false, false},
        {"picked up", Used, [](W& w) { w.Structure("Chest").AddCurrentStructureState(EStructureState::PickUpEnd); },
         true},
        {"used", Used, [](W& w) { w.Structure("Chest").AddCurrentStructureState(EStructureState::Used); }, true},
        {"being picked up", Used, [](W& w) { w.Structure("Chest").AddCurrentStructureState(EStructureState::PickUp); },
         false},
        {"no such structure", Used, nullptr, false},
        {"a director at 4.95 of 5.0", Done, [](W& w) { Director(w, 4.95); }, true},
        {"a director at 4.8 of 5.0", Done, [](W& w) { Director(w, 4.8); }, false},
        {"no director's structure", Done, nullptr, false},
    });
}

// A missing binding must surface as an exception and not as a quiet false, which would look like
// an ordinary answer of the condition.
TEST(ScenarioInterfaceConditionsTest, APanelTheSceneDoesNotBindIsTheContainersError) {
    ConditionWorld world;
    // Destroying the old scene leaves the world's pointer without a valid target, so the next line
    // has to replace it before anything uses the scene.
    world.project.DestroyChild(*world.scene);
    world.scene = &world.project.CreateChild("Bare");
    // The contexts and the dependency provider are bound again, but no panel is. This leaves the
    // build panel as the missing piece when the condition is asked.
    world.scene->BindInstance(world.contexts);
    world.scene->Bind<Ecs::Fsm::FsmDependenciesProvider>();
    world.scene->Build();
    // Resolved outside the expectation on purpose of the check: if the provider itself could not
    // be made, the exception would fail the test instead of satisfying it.
    world.scene->Resolve<Ecs::Fsm::FsmDependenciesProvider>();
    // Ask takes a complete object with its braces, unlike the table rows. The expected type is the
    // standard base class, so the test does not depend on which exception the container throws.
    EXPECT_THROW(world.Ask(R"({"Kind": "NoResourcesBuildStationPanelCondition"})"), std::exception);
}

} // namespace
} // namespace ScenarioConditionTests
