/*
 * Reads the stations table into shared Station objects and builds the lookup by id from them. Read
 * resolves blueprint ids through the caller's lookup, so the blueprints must be loaded first. The
 * database's constructor then indexes those stations and, from the products table, the enhance
 * entries by building.
 */
#include "world/stations/databases/StationsDatabase.h"

#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "services/databases/MapFailures.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Stations {

namespace {

using ::Databases::Content::Fields;

// Pairs each type name accepted in the table with its number, which has to match EStationType.
constexpr ::Ecs::Keys::EnumMember StationTypes[] = {
    {0, "Container"}, {1, "Manufacture"}, {2, "Building"}, {3, "Bed"},    {4, "Vehicle"},    {5, "Unique"},
    {6, "Scout"},     {7, "Lootbox"},     {8, "Radio"},    {9, "Turret"}, {10, "Motorcycle"}};

} // namespace

StationsDatabase::StationsDatabase(const StationsDatabaseNeeds& needs, const IStationDatabaseAsset& stations)
    : Keeps(needs) {
    using ::Databases::AddContentRow;
    for (const StationRef& station : stations.GetStations())
        AddContentRow(_stations, station->Id, station, StationsDatabaseAsset::FileName, station->Id.Value());
    for (const StationEnhanceEntry& entry : _products.Enhances) {
        // Rows are keyed by the building they enhance and reported under the products file, since
        // that is where a repeated one has to be corrected.
        AddContentRow(_enhances, entry.Building, entry, ::TradeImplementation::Assets::ProductsDatabaseAsset::FileName,
                      entry.Building.Value());
    }
}

// The reference points into the map held by this database, so it must not outlive it.
const StationEnhanceEntry& StationsDatabase::GetStationEnhance(const StationId& id) const {
    const StationEnhanceEntry* entry = _enhances.Find(id);
    if (entry == nullptr) ::Databases::ThrowMissingKey(id.Value());
    return *entry;
}

// Builds the whole list before handing it to the asset, so a refused row yields no half-filled
// asset.
std::shared_ptr<StationsDatabaseAsset> StationsDatabaseAsset::Read(const nlohmann::json& document,
                                                                   const std::string& fileName,
                                                                   const BlueprintLookup& blueprints) {
    auto asset = std::make_shared<StationsDatabaseAsset>();
    auto rows = ::Databases::Content::ReadRows<StationRef>(
        document, fileName, "Id", true, [&blueprints](Fields& fields, StationRef& row, const std::string& id) {
            row = std::make_shared<Station>();
            row->Id = StationId(id);
            fields.RequiredEnum("Type", row->Type, StationTypes, "station type");
            std::vector<std::string> ids;
            fields.Read("Blueprints", ids);
            for (const std::string& blueprintId : ids) {
                ::Blueprints::BlueprintRef blueprint = blueprints(::Blueprints::BlueprintId(blueprintId));
                // Refusing an unknown id here keeps null recipes out of the station's list, and
                // the message names the id that failed.
                if (!blueprint) fields.Refuse("Blueprints", "no blueprint has the id \"" + blueprintId + "\"");
                row->Blueprints.push_back(std::move(blueprint));
            }
            fields.Objects("Products", [&row](Fields& product) {
                std::string alias;
                product.Required("Id", alias);
                // Products are appended in the order they are written, which matters because that
                // order is the order of the queue slots they unlock.
                row->Products.push_back({::Trade::ProductAliasId(std::move(alias))});
            });
        });
    asset->Stations = std::move(rows);
    return asset;
}

std::shared_ptr<StationsDatabaseAsset> StationsDatabaseAsset::Load(const std::filesystem::path& file,
                                                                   const BlueprintLookup& blueprints) {
    // The path is passed on with forward slashes, so error messages name the file alike on every
    // platform.
    return Read(::Databases::Content::ReadFile(file), file.generic_string(), blueprints);
}

} // namespace Stations
