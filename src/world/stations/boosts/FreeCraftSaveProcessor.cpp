/*
 * Moves the free-boost database to and from one stored record. Save splits the entries into two
 * parallel lists, blueprints and counts, where equal positions belong together, and
 * OnLocationLoaded hands those lists back to the database. A record that is refused on reading
 * leaves the database as it was.
 */
#include "world/stations/boosts/FreeCraftSaveProcessor.h"

#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoadReport.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>
#include <string_view>
#include <utility>

namespace Stations {

using namespace ::Saves::JsonFields;

void to_json(nlohmann::ordered_json& json, const FreeBoostSave& save) {
    Json blueprints = Json::array();
    for (const Blueprints::BlueprintId& id : save.Blueprints) blueprints.push_back(id.Value());
    Json counts = Json::array();
    for (const std::int32_t count : save.Count) counts.push_back(count);
    json = Json::object();
    json["Blueprints"] = std::move(blueprints);
    json["Count"] = std::move(counts);
}

void from_json(const nlohmann::ordered_json& json, FreeBoostSave& save) {
    constexpr std::string_view R = "FreeCraftSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    // Fields are collected in a local and moved out at the end, so a refusal halfway leaves the
    // caller's save unchanged. Lists of different length pass here; OnLocationLoaded compares
    // them.
    FreeBoostSave read;
    ReadField(json, "Blueprints", [&](const Json& list) {
        ReadArray(list, R, "Blueprints",
                  [&](const Json& id) { read.Blueprints.emplace_back(String(id, R, "Blueprints")); });
    });
    ReadField(json, "Count", [&](const Json& list) {
        ReadArray(list, R, "Count", [&](const Json& n) { read.Count.push_back(Int(n, R, "Count")); });
    });
    save = std::move(read);
}

void FreeCraftSaveProcessor::Save() {
    FreeBoostSave save;
    for (const auto& [blueprint, count] : _database.All().Entries()) {
        save.Blueprints.push_back(blueprint);
        save.Count.push_back(count);
    }
    _dataService.SetObject(Key, save);
}

void FreeCraftSaveProcessor::OnLocationLoaded() {
    // Without a record the database keeps what it holds; it is not emptied.
    if (!_dataService.Has(Key)) return;
    FreeBoostSave save;
    try {
        save = _dataService.GetObject<FreeBoostSave>(Key, FreeBoostSave{});
    } catch (const Platform::DataException& error) {
        // Save writes under the same key, so the unreadable text has to be copied aside before the
        // next save replaces it.
        D::Error("[FreeCraftSaveProcessor]", std::string("Can't read the record [") + Key + "]: " + error.what());
        ::Saves::KeepTextBackup(_dataService, Key);
        return;
    }
    if (save.Blueprints.size() != save.Count.size()) {
        D::Error("[FreeCraftSaveProcessor]", std::string("The record [") + Key + "] holds " +
                                                 std::to_string(save.Blueprints.size()) + " blueprints and " +
                                                 std::to_string(save.Count.size()) +
                                                 " counts; only the pairs both hold are loaded");
        ::Saves::KeepTextBackup(_dataService, Key);
        _report.Dropped(std::string("the record ") + Key + " (its blueprints and counts differ in number)");
    }
    // Uneven lists go in untrimmed, so Load has to stop at the shorter one: 3 blueprints with 2
    // counts make 2 pairs.
    _database.Load(save);
}

} // namespace Stations
