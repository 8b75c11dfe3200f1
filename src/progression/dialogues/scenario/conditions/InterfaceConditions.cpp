/*
 * Answers yes-or-no questions about interface elements, station panels and structures. Each test
 * takes its context or panel from the dependencies, looks up the entity or value it needs at that
 * moment and keeps no result for the next call. Conditions that override Test hand a plain answer
 * to their invertible base, so an entity that is not found gives false there and true once
 * inverted. Those that override Check answer directly, mostly by passing a number and a configured
 * comparison to the shared Test helper of the state machine.
 */
#include "progression/dialogues/scenario/conditions/InterfaceConditions.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/anim/SequencePlayer.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"
#include "ui/stations/BuildStationPanelModel.h"
#include "ui/stations/UpgradeItemPanelModel.h"
#include "ui/stations/UpgradeStationPanelPresenter.h"
#include "world/structures/keys/EStructureState.h"

#include <cmath>

namespace Ecs::Scenario {

namespace {

using ::Blueprints::ECanProduce;

// A state that points at nothing and a name that no element bears both come back as null, so
// callers need a single check.
DuderoEntity* Element(DuderoContext& dudero, const ScenarioFsmStateEntity& current) {
    return current.hasPointAt() ? GetEntityWithName(dudero, current.pointAt().Name) : nullptr;
}

// Accepts null so that the result of an entity lookup can be passed straight in. The item type is
// read only after hasItemType has confirmed it is there.
bool IsBrokenWeapon(const ItemsEntity* item) {
    return item != nullptr && item->isBroken() && item->hasItemType() && item->itemType().IsWeapon();
}

// A station's level as the player counts it, from 1; null without the station.
bool StationLevelHolds(const StructureEntity* station, Fsm::ECondition condition, std::int32_t level) {
    // An absent station fails before the comparison, whatever the condition is, so it can never
    // pass as a station of a low level.
    if (station == nullptr || !station->hasStationLevel()) return false;
    // The stored level counts from 0: a stored 2 is compared as 3, so Level 3 with Equal holds.
    // Both sides become floats for the shared helper, which is exact for whole numbers up to
    // 16777216.
    return Fsm::FsmContextExtensions::Test(condition, static_cast<float>(station->stationLevel().Value + 1),
                                           static_cast<float>(level));
}

} // namespace

// Existence is enough here; an element that exists but is not active still passes, unlike in
// AtDuderoCondition.
bool PanelCreatedCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    return GetEntityWithName(Required(Dependencies().Dudero, "Dudero"), TargetName) != nullptr;
}

bool AtDuderoCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const DuderoEntity* element = GetEntityWithName(Required(Dependencies().Dudero, "Dudero"), TargetName);
    return element != nullptr && element->isActive();
}

bool PointAtCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const DuderoEntity* element = GetEntityWithName(Required(Dependencies().Dudero, "Dudero"), TargetName);
    return element != nullptr && element->isPointAt();
}

// The element comes from the state being tested, not from a configured name, so the same condition
// follows whatever each state points at.
bool PointedDuderoElementSelectedCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity& current) const {
    const DuderoEntity* element = Element(Required(Dependencies().Dudero, "Dudero"), current);
    return element != nullptr && element->isSelected();
}

bool PointAtHasItemCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) const {
    const DuderoEntity* element = Element(Required(Dependencies().Dudero, "Dudero"), current);
    // Both sides must exist before they are compared, so an element without a cell and a brain
    // without a selection do not count as a match.
    if (element == nullptr || !element->hasCellId() || !brain.hasSelectedInventoryItem()) return false;
    // The element knows only its cell; the item lying there is found through the cell's id.
    const ItemsEntity* item = GetEntityWithCellId(Required(Dependencies().Items, "Items"), element->cellId().Id);
    if (item == nullptr || !item->hasItemInstanceId()) return false;
    const Zelk::Storekeeper::ItemInstanceId& held = item->itemInstanceId().Value;
    const Zelk::Storekeeper::ItemInstanceId& selected = brain.selectedInventoryItem().Id;
    // Both halves: the instance's equality alone compares the number only.
    return held.Id == selected.Id && held.Target == selected.Target;
}

// The panel gives only an item id. An id that matches no item becomes null in the lookup, and
// IsBrokenWeapon turns that into false.
bool WeaponSelectedInRepairCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const auto& panel = Dependencies().Resolve<::Ui::Repair::RepairPanelPresenter>();
    return IsBrokenWeapon(GetEntityWithItemInstanceId(Required(Dependencies().Items, "Items"), panel.Selected.Value()));
}

// Holds for this one refusal only: a station that can be upgraded, or is blocked for another
// reason, gives false.
bool NoResourcesBuildStationPanelCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    return Dependencies().Resolve<::Stations::Ui::BuildStationPanelPresenter>().CanUpgrade.Value() ==
           ECanProduce::FailedDueTheResources;
}

bool NoResourcesUpgradePanelCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    return Dependencies().Resolve<::Stations::Ui::UpgradeItemPanelPresenter>().BlockReason.Value() ==
           ECanProduce::FailedDueTheResources;
}

bool StationInBuildStationPanelCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    // The first Value() reads what the panel shows now, the second unwraps the id for comparison
    // with the raw value of the configured one.
    return Dependencies().Resolve<::Stations::Ui::BuildStationPanelPresenter>().StationName.Value().Value() ==
           StationId.Value();
}

bool UpgradePanelItemStarsCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    const auto& panel = Dependencies().Resolve<::Stations::Ui::UpgradeItemPanelPresenter>();
    const ItemsEntity* item = GetEntityWithItemInstanceId(Required(Dependencies().Items, "Items"), panel.Item.Value());
    if (item == nullptr || !item->hasLevel()) return false;
    // Stars are compared with the level as stored, with no 1 added as for stations: a stored 3
    // matches Stars 3.
    return Fsm::FsmContextExtensions::Test(Condition, static_cast<float>(item->level().Value),
                                           static_cast<float>(Stars));
}

// Finds the station by the id the panel holds, while StationUpgradeLevelCondition finds it by a
// configured name; the level rule is shared through StationLevelHolds.
bool UpgradeStationPanelLevelCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&,
                                              ScenarioFsmStateEntity*) const {
    const auto& panel = Dependencies().Resolve<::Stations::Ui::UpgradeStationPanelPresenter>();
    return StationLevelHolds(GetEntityWithId(Required(Dependencies().Structure, "Structure"), panel.StationId.Value()),
                             Condition, Level);
}

// Compares for equality with the configured result, so it can wait for success as well as for a
// particular refusal.
bool StationUpgradePanelCanProduceCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&,
                                                   ScenarioFsmStateEntity*) const {
    return Dependencies().Resolve<::Stations::Ui::UpgradeStationPanelPresenter>().CanCraft.Value() == CanProduce;
}

bool StationUpgradeLevelCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    return StationLevelHolds(GetEntityWithName(Required(Dependencies().Structure, "Structure"), StationName), Condition,
                             Level);
}

bool StructureUsedCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const StructureEntity* structure =
        GetEntityWithName(Required(Dependencies().Structure, "Structure"), StructureName);
    if (structure == nullptr || !structure->hasCurrentStructureState()) return false;
    const auto state = structure->currentStructureState().State;
    // Two states count as used, so the test holds from the end of the pick-up and does not depend
    // on the structure reaching Used.
    return state == Structures::EStructureState::PickUpEnd || state == Structures::EStructureState::Used;
}

namespace Scene {

bool SequenceDirectorAreCompleteTransitionCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    const StructureEntity* structure =
        GetEntityWithName(Required(Dependencies().Structure, "Structure"), StructureWithDirector);
    if (structure == nullptr || !structure->hasBehaviour()) return false;
    const Platform::Engine::ABehaviour* behaviour = structure->behaviour().Component.Get();
    // The behaviour serves only as a way to its owner, on which the sequence player is then looked
    // for; the component may hold no behaviour, hence the null check.
    const auto* director =
        behaviour != nullptr ? behaviour->Owner().GetBehaviour<Platform::Anim::SequencePlayer>() : nullptr;
    if (director == nullptr || !director->Asset()) return false;
    const double difference = director->Time() - static_cast<double>(director->Asset()->Duration());
    // This is a window on both sides of the end, not a test for having passed it: with a duration
    // of 5, a time of 4.95 passes and 4.8 fails.
    return static_cast<float>(std::fabs(difference)) < Epsilon;
}

} // namespace Scene

} // namespace Ecs::Scenario
