/*
 * Reads and changes the level and built flag of stations through the structures of the current
 * location. Each verb first checks its argument count and answers null on a mismatch, then
 * collects the matching structures into a list of its own and works on that. Only the level query
 * looks past the live structures, into the base's saved record; the setters never write to that
 * save. The setters also skip structures that already hold the wanted value.
 */
#include "progression/dialogues/runtime/verbs/items/StationTalmisFunctions.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/runtime/verbs/TalmisFunctionExtensions.h"
#include "world/stations/databases/Station.h"

#include <string>
#include <vector>

namespace Dialogs {

using Orvantis::Languages::Talmis::Value;

namespace {

// One key serves both the presence test and the read in GetStationLevel, so the two look at the
// same record.
constexpr const char* BaseLocation = "Location.Base";

// A copy of the index's set: the verbs replace components while they walk it.
std::vector<StructureEntity*> StructuresOf(StructureContext& structures, const std::string& station) {
    std::vector<StructureEntity*> found;
    // A station with no structure here gives an empty list, which callers must test before using
    // front(). The pointers are borrowed from the context, not owned.
    for (StructureEntity* structure : GetEntitiesWithStation(structures, Stations::StationId(station))) {
        found.push_back(structure);
    }
    return found;
}

// Must run before stationLevel() is read: a structure without that component ends the verb with an
// exception naming the station, not with a made-up level.
void RequireLevel(const StructureEntity& structure, const std::string& station) {
    if (!structure.hasStationLevel()) {
        throw Platform::Exception("Structure of station \"" + station + "\" has no 'StationLevel'!");
    }
}

} // namespace

Value GetStationLevelTalmisFunction::Execute(const StationVerbValues& values) {
    if (TalmisFunctionExtensions::CheckArgumentsNotEquals(*this, values, 1)) return Value::Null();
    const std::string station = values[0].AsString();
    if (station.empty()) return Value::Null();
    const std::vector<StructureEntity*> here = StructuresOf(_structures, station);
    if (!here.empty()) {
        // Only the first structure found is asked, so if several of one station differ in level,
        // the index's order decides the answer.
        RequireLevel(*here.front(), station);
        return Value(here.front()->stationLevel().Value);
    }
    // Null says that no base was saved, while the -1 at the end says that a base exists but does
    // not list this station; scripts can tell the two apart.
    if (!_data.Has(BaseLocation)) return Value::Null();
    const Saves::LocationSave base = _data.GetBinaryObject<Saves::LocationSave>(BaseLocation, Saves::LocationSave{});
    for (const Saves::StationSave& save : base.Stations.Values()) {
        // The first matching record wins: with no structure here and a saved level of 3, the verb
        // answers 3.
        if (save.StationId.Value() == station) return Value(save.StationLevel);
    }
    return Value(-1);
}

Value SetStationBuiltTalmisFunction::Execute(const StationVerbValues& values) {
    if (TalmisFunctionExtensions::CheckArgumentsNotEquals(*this, values, 2)) return Value::Null();
    const std::string station = values[0].AsString();
    const bool built = values[1].AsBool();
    if (station.empty()) return Value::Null();
    for (StructureEntity* structure : StructuresOf(_structures, station)) {
        // Writes only on a difference, so a structure already in the wanted state is not touched.
        // With no structure here the loop does nothing and the verb still answers null.
        if (structure->isBuilt() != built) structure->isBuilt(built);
    }
    return Value::Null();
}

Value SetStationLevelTalmisFunction::Execute(const StationVerbValues& values) {
    if (TalmisFunctionExtensions::CheckArgumentsNotEquals(*this, values, 2)) return Value::Null();
    const std::string station = values[0].AsString();
    const std::int32_t level = IntegerAt(values, 1);
    if (station.empty()) return Value::Null();
    const std::vector<StructureEntity*> structures = StructuresOf(_structures, station);
    // Checked first, so a structure without a level leaves the others as they were.
    for (const StructureEntity* structure : structures) RequireLevel(*structure, station);
    for (StructureEntity* structure : structures) {
        // With structures at levels 1, 2 and 2 and a requested level of 2, only the first is
        // replaced. Reading the level here relies on the check loop above.
        if (structure->stationLevel().Value != level) structure->ReplaceStationLevel(level);
    }
    return Value::Null();
}

Value UpgradeDogStationTalmisFunction::Execute(const StationVerbValues& values) {
    if (TalmisFunctionExtensions::CheckArgumentsNotEquals(*this, values, 0)) return Value::Null();
    const std::vector<StructureEntity*> structures = StructuresOf(_structures, Stations::StationName::Dog.Value());
    // The emptiness test also protects front() below. A "DogHealing" count of 0 stops here; 1 or
    // more goes on.
    if (structures.empty() || _statistics.GetEntry("DogHealing").Count <= 0) return Value::Null();
    StructureEntity& station = *structures.front();
    // A built station is left alone, so calling the verb again does not throw a station at level 3
    // back to 1.
    if (!station.isBuilt()) {
        station.isBuilt(true);
        station.ReplaceStationLevel(1);
    }
    return Value::Null();
}

} // namespace Dialogs
