/*
 * Answers whether a build is held back, as a flag and a localized message that is empty when the
 * flag is false. The level check relies on StationCraft's verdict, the quest check on a completion
 * count in the statistics.
 */
#include "world/stations/upgrade/BuildStationBlockers.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Structure/StructureEntity.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "world/stations/craft/StationCraft.h"

namespace Stations {

namespace {

using ::Zelk::Extensions::StringExtensions::FormatFrom;

} // namespace

std::pair<bool, std::string> LevelBuildStationBlocker::IsBlock(StructureEntity& station,
                                                               const ::Blueprints::Blueprint& blueprint) {
    // Refusals for other reasons, such as a full queue, do not block here.
    if (_craft.CanCraft(station, blueprint.Id) != ECanProduce::FailedDuePlayerLevel) return {false, std::string()};
    return {true, FormatFrom(_localization.Find("Ui.Blueprint.NeedLevel.Player").View(), blueprint.RequiredLevel())};
}

std::pair<bool, std::string> QuestBuildStationBlocker::IsBlock(StructureEntity& station,
                                                               const ::Blueprints::Blueprint&) {
    const bool isVehicle = station.hasStationType() && station.stationType().Type == EStationType::Vehicle;
    // Other stations return before the statistics are asked; for a vehicle one recorded completion
    // is enough.
    if (!isVehicle || _statistics.GetEntry("Quest.Complete.Quest.14").Count >= 1) return {false, std::string()};
    const std::string quest = _localization.Find("Quest.14.Name").Str();
    return {true, FormatFrom(_localization.Find("Ui.CantCraft.ByQuest").View(), quest)};
}

} // namespace Stations
