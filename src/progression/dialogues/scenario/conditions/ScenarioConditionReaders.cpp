/*
 * Ties the class names of scenario conditions to functions that build them from blueprint fields.
 * The public entry runs five registration groups, and nearly every kind goes through Add, which
 * wraps creation, the _invert flag and the kind's own field reading in one function handed to the
 * readers. The conditions are built when that function is called, not at registration. They all
 * work on the one dependencies object, which therefore has to outlive both the readers and the
 * conditions made from them.
 */
#include "progression/dialogues/scenario/conditions/ScenarioConditionReaders.h"

#include "progression/dialogues/scenario/conditions/InterfaceConditions.h"
#include "progression/dialogues/scenario/conditions/InventoryConditions.h"
#include "progression/dialogues/scenario/conditions/PlayerConditions.h"
#include "progression/dialogues/scenario/conditions/QuestOfferConditions.h"
#include "progression/dialogues/scenario/conditions/ValueConditions.h"
#include "services/databases/ContentFields.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Ecs::Scenario {

namespace {

using ::Databases::Content::Fields;
using Fsm::FsmBlueprintReaders;
using Fsm::FsmDependencies;
using Fsm::FsmFieldsReading;

// Pairs the numbers of the craft check's outcomes with their names for reading _canProduce. The
// numbers have to agree with the enumeration the condition compares against, so insert nothing in
// the middle and renumber nothing on its own.
constexpr Keys::EnumMember CanProduceMembers[] = {{0, "Success"},
                                                  {1, "FailedDueTheTools"},
                                                  {2, "FailedDueTheResources"},
                                                  {3, "FailedDueTheSpace"},
                                                  {4, "FailedDueQueue"},
                                                  {5, "FailedDueStationLevel"},
                                                  {6, "FailedDuePlayerLevel"},
                                                  {7, "CanBuyForCoins"},
                                                  {8, "FailedDueQueueNotEmpty"},
                                                  {9, "FailedDueLimit"},
                                                  {10, "FailedTutorialNotComplete"},
                                                  {11, "FailedQuestNotComplete"},
                                                  {12, "FailedDrawingNotLearnt"}};

// A BlackboardReference: an object whose Variable names a variable of the brain.
std::string Reference(Fields& fields, const char* name) {
    std::string variable;
    const nlohmann::json* object = fields.Object(name);
    // A reference that yields no object gives an empty name and no error here, so the condition
    // ends up holding an empty variable name.
    if (object == nullptr) return variable;
    // The nested reader takes over the outer place and the path to this object, so its position
    // inside the blueprint is not lost.
    Fields reference(*object, fields.Where(), fields.Path(name));
    reference.Read("Variable", variable);
    // Ends the reading of the nested object; a further field of a reference would have to be read
    // above this line.
    reference.Done();
    return variable;
}

// Reads the comparison for kinds with a _condition field. ConditionMembers numbers its entries
// differently from CompareTypeMembers: 2 is Greater here but LessThan there, so swapping the
// tables would silently change what a blueprint means.
void Condition(Fields& fields, Fsm::ECondition& out) { fields.Enum("_condition", out, ConditionMembers, "condition"); }

// The field name is a parameter because the inventory kinds do not agree on it: two use
// _inventoryContainers, one uses _containerTypes.
void Containers(Fields& fields, const char* name, std::vector<Storekeeper::EContainerType>& out) {
    fields.Enums(name, out, Storekeeper::EContainerTypeMembers, "container type");
}

// A kind read by class name: an invertible one reads _invert, then the rest of its fields.
template <typename TCondition, typename TRead>
void Add(FsmBlueprintReaders& readers, FsmDependencies& dependencies, const char* kind, TRead read) {
    // The dependencies are captured by reference and the read function by copy. That copy is what
    // lets callers pass local lambdas that are gone once registration returns.
    readers.ScenarioCondition(kind, [&dependencies, read](FsmFieldsReading& reading) {
        // Each call makes a new object, so two blueprint entries of one kind never share field
        // values.
        auto condition = std::make_shared<TCondition>(dependencies);
        // Decided at compile time, because kinds that derive straight from AScenarioCondition,
        // such as CompareDoubleValueCondition, have no Invert member and would not compile with
        // this read. For them _invert is not read at all.
        if constexpr (std::is_base_of_v<AInvertibleScenarioCondition, TCondition>)
            reading.Fields().Read("_invert", condition->Invert);
        read(reading.Fields(), *condition);
        return condition;
    });
}

// For kinds without fields of their own. The empty read function keeps them on the same path, so
// an invertible kind still gets its _invert.
template <typename TCondition>
void Add(FsmBlueprintReaders& readers, FsmDependencies& dependencies, const char* kind) {
    Add<TCondition>(readers, dependencies, kind, [](Fields&, TCondition&) {});
}

void RegisterPlayerReaders(FsmBlueprintReaders& readers, FsmDependencies& d) {
    Add<HasPlayerCondition>(readers, d, "HasPlayerCondition");
    // Target receives the name of a brain variable, not the value behind it.
    Add<CheckIsAliveCondition>(readers, d, "CheckIsAliveCondition",
                               [](Fields& f, CheckIsAliveCondition& c) { c.Target = Reference(f, "_target"); });
    Add<CheckPlayerLevelCondition>(readers, d, "CheckPlayerLevelCondition", [](Fields& f, auto& c) {
        // The call is to the helper above, which fills the member of the same name.
        Condition(f, c.Condition);
        f.Read("_level", c.Level);
    });
    Add<PlayerHealthCondition>(readers, d, "PlayerHealthCondition", [](Fields& f, auto& c) {
        Condition(f, c.Condition);
        f.Read("_healthClamped01Threshold", c.HealthClamped01Threshold);
    });
    Add<CheckEnergyCondition>(readers, d, "CheckEnergyCondition", [](Fields& f, auto& c) {
        Condition(f, c.Condition);
        f.Read("_energy", c.Energy);
    });
    Add<IsNotInCombatCondition>(readers, d, "IsNotInCombatCondition");
    Add<IsHiddenForeverCondition>(readers, d, "IsHiddenForeverCondition",
                                  [](Fields& f, auto& c) { f.Read("_targetIdKey", c.TargetIdKey); });
    // Kinds from the Scene namespace are registered by bare class name, so a name has to be unique
    // across both namespaces.
    Add<Scene::CheckCurrentLocationCondition>(readers, d, "CheckCurrentLocationCondition",
                                              [](Fields& f, auto& c) { f.Read("_locationId", c.LocationId); });
    Add<Scene::PlayerInColliderCondition>(readers, d, "PlayerInColliderCondition", [](Fields& f, auto& c) {
        f.Read("_structureName", c.StructureName);
        f.Read("_onIn", c.OnIn);
    });
    Add<HasMotorcycleCondition>(readers, d, "HasMotorcycleCondition");
    Add<HasReviveNoticeCondition>(readers, d, "HasReviveNoticeCondition");
}

void RegisterInventoryReaders(FsmBlueprintReaders& readers, FsmDependencies& d) {
    Add<HasBackpackCondition>(readers, d, "HasBackpackCondition");
    Add<BackpackCellsBrokenCondition>(readers, d, "BackpackCellsBrokenCondition");
    Add<QuickSlotEmptyCondition>(readers, d, "QuickSlotEmptyCondition");
    Add<HasItemsInInventoryCondition>(readers, d, "HasItemsInInventoryCondition", [](Fields& f, auto& c) {
        f.Read("_items", c.Items);
        Containers(f, "_inventoryContainers", c.InventoryContainers);
    });
    Add<HasRequiredItemsInContainerCondition>(
        readers, d, "HasRequiredItemsInContainerCondition",
        [](Fields& f, auto& c) { Containers(f, "_containerTypes", c.ContainerTypes); });
    Add<HasBrokenWeaponInInventoryCondition>(readers, d, "HasBrokenWeaponInInventoryCondition", [](Fields& f, auto& c) {
        Containers(f, "_inventoryContainers", c.InventoryContainers);
    });
    Add<CellWithRequiredItemSelectedCondition>(readers, d, "CellWithRequiredItemSelectedCondition");
}

void RegisterValueReaders(FsmBlueprintReaders& readers, FsmDependencies& d) {
    // Bypasses Add because AlwaysCondition has no constructor taking the dependencies. It reads no
    // field either, not even _invert.
    readers.ScenarioCondition("AlwaysCondition", [](FsmFieldsReading&) { return std::make_shared<AlwaysCondition>(); });
    Add<ActiveStateCondition>(readers, d, "ActiveStateCondition");
    // The start time's key is a plain string, unlike the reference objects of
    // CompareDoubleValueCondition, because it is looked up on the blackboard and not among the
    // variables.
    Add<Scene::PauseCondition>(readers, d, "PauseCondition", [](Fields& f, auto& c) {
        f.Read("_startAtVariable", c.StartAtVariable);
        f.Read("_duration", c.Duration);
    });
    Add<TimelineNotificationsRecievedCondition>(readers, d, "TimelineNotificationsRecievedCondition",
                                                [](Fields& f, auto& c) {
                                                    // These two field names have no leading underscore,
                                                    // unlike those of the neighbouring kinds, and must
                                                    // be kept as spelled.
                                                    f.Read("Name", c.Name);
                                                    f.Read("ClearAfterSuccess", c.ClearAfterSuccess);
                                                });
    // Not invertible: the opposite test is chosen through the compare type, for instance
    // GreaterThanOrEqual in place of LessThan.
    Add<CompareDoubleValueCondition>(readers, d, "CompareDoubleValueCondition", [](Fields& f, auto& c) {
        c.Value = Reference(f, "_value");
        c.Other = Reference(f, "_other");
        f.Enum("_compare", c.CompareType, CompareTypeMembers, "compare type");
    });
    Add<CheckStatisticsCondition>(readers, d, "CheckStatisticsCondition", [](Fields& f, auto& c) {
        f.Read("_statisticsKey", c.StatisticsKey);
        // Uses the _condition table, whereas CompareDoubleValueCondition just above uses the
        // compare type table; the two are not interchangeable.
        Condition(f, c.Condition);
        f.Read("_comparedValue", c.ComparedValue);
    });
    Add<StatisticsIncreasedCondition>(readers, d, "StatisticsIncreasedCondition",
                                      [](Fields& f, auto& c) { f.Read("_statisticsKey", c.StatisticsKey); });
}

void RegisterInterfaceReaders(FsmBlueprintReaders& readers, FsmDependencies& d) {
    // Typed on the base that holds TargetName, so one function serves the three kinds derived from
    // it.
    const auto named = [](Fields& f, ANamedElementCondition& c) { f.Read("_targetName", c.TargetName); };
    Add<PanelCreatedCondition>(readers, d, "PanelCreatedCondition", named);
    Add<AtDuderoCondition>(readers, d, "AtDuderoCondition", named);
    Add<PointAtCondition>(readers, d, "PointAtCondition", named);
    Add<PointedDuderoElementSelectedCondition>(readers, d, "PointedDuderoElementSelectedCondition");
    Add<PointAtHasItemCondition>(readers, d, "PointAtHasItemCondition");
    Add<WeaponSelectedInRepairCondition>(readers, d, "WeaponSelectedInRepairCondition");
    Add<NoResourcesBuildStationPanelCondition>(readers, d, "NoResourcesBuildStationPanelCondition");
    Add<StationInBuildStationPanelCondition>(readers, d, "StationInBuildStationPanelCondition",
                                             [](Fields& f, auto& c) { f.Read("_stationId", c.StationId); });
    Add<UpgradeStationPanelLevelCondition>(readers, d, "UpgradeStationPanelLevelCondition", [](Fields& f, auto& c) {
        Condition(f, c.Condition);
        f.Read("_level", c.Level);
    });
    // The blueprint names one expected outcome of the craft check, so waiting for several outcomes
    // takes several conditions.
    Add<StationUpgradePanelCanProduceCondition>(
        readers, d, "StationUpgradePanelCanProduceCondition",
        [](Fields& f, auto& c) { f.Enum("_canProduce", c.CanProduce, CanProduceMembers, "craft check"); });
    Add<NoResourcesUpgradePanelCondition>(readers, d, "NoResourcesUpgradePanelCondition");
    Add<UpgradePanelItemStarsCondition>(readers, d, "UpgradePanelItemStarsCondition", [](Fields& f, auto& c) {
        Condition(f, c.Condition);
        f.Read("_stars", c.Stars);
    });
    Add<StationUpgradeLevelCondition>(readers, d, "StationUpgradeLevelCondition", [](Fields& f, auto& c) {
        f.Read("_stationName", c.StationName);
        Condition(f, c.Condition);
        f.Read("_level", c.Level);
    });
    Add<StructureUsedCondition>(readers, d, "StructureUsedCondition",
                                [](Fields& f, auto& c) { f.Read("_structureName", c.StructureName); });
    Add<Scene::SequenceDirectorAreCompleteTransitionCondition>(
        readers, d, "SequenceDirectorAreCompleteTransitionCondition",
        [](Fields& f, auto& c) { f.Read("_structureWithDirector", c.StructureWithDirector); });
}

void RegisterQuestOfferReaders(FsmBlueprintReaders& readers, FsmDependencies& d) {
    Add<QuestActiveCondition>(readers, d, "QuestActiveCondition",
                              [](Fields& f, auto& c) { f.Read("_quest", c.Quest); });
    Add<QuestCompleteCondition>(readers, d, "QuestCompleteCondition",
                                [](Fields& f, auto& c) { f.Read("_quest", c.Quest); });
    Add<TutorialCompleteCondition>(readers, d, "TutorialCompleteCondition");
    Add<SituationalTutorialActiveCondition>(readers, d, "SituationalTutorialActiveCondition");
    // Takes the base class that declares OfferId, so the four offer kinds below share it and read
    // the same field.
    const auto offer = [](Fields& f, AOfferCondition& c) { f.Read("_offerId", c.OfferId); };
    Add<OfferActiveCondition>(readers, d, "OfferActiveCondition", offer);
    Add<IsShownInSessionCondition>(readers, d, "IsShownInSessionCondition", offer);
    Add<SituationalOfferCooldownCondition>(readers, d, "SituationalOfferCooldownCondition", offer);
    Add<CanShowOfferCondition>(readers, d, "CanShowOfferCondition", offer);
    // Reads no _offerId: this kind does not derive from AOfferCondition and works on a fixed
    // statistics key.
    Add<CanShowPeriodicMotorcycleOfferCondition>(readers, d, "CanShowPeriodicMotorcycleOfferCondition");
}

} // namespace

// No kind name occurs in more than one group, so the order of these calls does not matter. A new
// kind needs its line in one of the groups, under the exact name blueprints use.
void RegisterScenarioConditionReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    RegisterPlayerReaders(readers, dependencies);
    RegisterInventoryReaders(readers, dependencies);
    RegisterValueReaders(readers, dependencies);
    RegisterInterfaceReaders(readers, dependencies);
    RegisterQuestOfferReaders(readers, dependencies);
}

} // namespace Ecs::Scenario
