/*
 * Reports placed and upgraded pieces to analytics and to the running statistics. The list runner
 * asks each command's Accepts and, if it agrees, calls Apply at once, so both see the piece as the
 * commands before left it. The analytics reports skip pieces from the inventory by reading the
 * piece's source, which the paying commands overwrite with Complete. To tell the sources apart, a
 * report has to stand before those commands in the list.
 */
#include "world/building/placement/BuildingAnalyticsCommands.h"

#include "ecs/Building/BuildingEntity.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/building/keys/EBuildingSource.h"
#include "world/building/keys/EBuildingType.h"
#include "world/stations/behaviours/IStationBehaviours.h"

namespace Ecs::Analytics {

namespace BuildingAnalyticsCommands {

using ::Ecs::Building::EBuildingSource;
using ::Ecs::Building::EBuildingType;

// A piece without a type matches no type, so the component is tested before it is read.
bool IsType(const BuildingEntity& piece, EBuildingType type) {
    return piece.hasBuildingType() && piece.buildingType().Value == type;
}

bool FromInventory(const BuildingEntity& piece) {
    return piece.hasBuildingSource() && piece.buildingSource().Value == EBuildingSource::Inventory;
}

// A piece without an id gives an empty text, which the reports then pass on as it is.
std::string Id(const BuildingEntity& piece) {
    return piece.hasBuildingId() ? piece.buildingId().Value.Value() : std::string();
}

void Send(Zelk::Analytics::IAnalytics& analytics, const char* subEvent, const std::string& parameter,
          const std::string& value) {
    analytics.Create("Progress").SubEvent(subEvent).SetParameter(parameter, value).Flush();
}

} // namespace BuildingAnalyticsCommands

namespace Parts = BuildingAnalyticsCommands;

// With no full stop find gives npos, and substr then takes the whole id.
std::string BuildingFamily(const std::string& buildingId) { return buildingId.substr(0, buildingId.find('.')); }

bool BuildFurnitureAnalyticsCommand::Accepts(BuildingEntity& piece) {
    return Parts::IsType(piece, Parts::EBuildingType::Furniture) && !Parts::FromInventory(piece);
}

void BuildFurnitureAnalyticsCommand::Apply(BuildingEntity& piece) {
    const std::string id = Parts::Id(piece);
    Parts::Send(_analytics, "DecorationsBuilding", "DecorationsAll", id);
    // A missing source counts as Complete and gets neither of the two reports below, only the
    // general one above.
    const auto source = piece.hasBuildingSource() ? piece.buildingSource().Value : Parts::EBuildingSource::Complete;
    if (source == Parts::EBuildingSource::Resources)
        Parts::Send(_analytics, "DecorationsBuilding", "DecorationsCraft", id);
    else if (source == Parts::EBuildingSource::Paid)
        Parts::Send(_analytics, "DecorationsBuilding", "DecorationsCoins", id);
}

bool BuildStationAnalyticsCommand::Accepts(BuildingEntity& piece) {
    return Parts::IsType(piece, Parts::EBuildingType::Station) && !Parts::FromInventory(piece);
}

void BuildStationAnalyticsCommand::Apply(BuildingEntity& piece) {
    Parts::Send(_analytics, "StationBuilding", "StationName", Parts::Id(piece));
}

bool BuildStationStatisticsCommand::Accepts(BuildingEntity& piece) {
    return Parts::IsType(piece, Parts::EBuildingType::Station);
}

void BuildStationStatisticsCommand::Apply(BuildingEntity& piece) {
    Platform::Engine::ABehaviour* view = piece.hasBehaviour() ? piece.behaviour().Component.Get() : nullptr;
    const auto* station =
        view != nullptr ? view->Owner().GetBehaviourInChildren<::Stations::IStationBehaviour>() : nullptr;
    // The null test comes first: it covers both a piece with no view and a view with no station
    // under it.
    if (station == nullptr || !station->IsBuilt()) return;
    _statistics.IncrementValue("Station.Built", 1);
    _statistics.IncrementValue("Station.Built." + station->StationId().Value(), 1);
}

bool BuildStructureAnalyticsCommand::Accepts(BuildingEntity& piece) {
    return Parts::IsType(piece, Parts::EBuildingType::Structure) && !Parts::FromInventory(piece);
}

void BuildStructureAnalyticsCommand::Apply(BuildingEntity& piece) {
    const std::string id = Parts::Id(piece);
    const std::string family = BuildingFamily(id);
    const std::string counter = id + ".Count";
    // Counted before the entry is read back, so the number reported includes this piece.
    _statistics.IncrementValue(counter, 1);
    _analytics.Create("Progress")
        .SubEvent("Building")
        .SetParameter(family, _statistics.GetEntry(counter).Count)
        .Flush();
    // An upgrade sends the same event, so the first placing and later upgrades of a family come in
    // under one parameter.
    Parts::Send(_analytics, "BuildingUpgrade", family, id);
}

bool UpgradeStructureAnalyticsCommand::Accepts(BuildingEntity& piece) {
    return Parts::IsType(piece, Parts::EBuildingType::Structure) && !Parts::FromInventory(piece);
}

void UpgradeStructureAnalyticsCommand::Apply(BuildingEntity& piece) {
    const std::string id = Parts::Id(piece);
    Parts::Send(_analytics, "BuildingUpgrade", BuildingFamily(id), id);
}

} // namespace Ecs::Analytics
