#pragma once

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"
#include "world/stations/databases/Station.h"
#include "world/stations/model/StationEnhance.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Stations {

// The stations table as content.
class IStationDatabaseAsset {
public:
    virtual ~IStationDatabaseAsset() = default;
    virtual const std::vector<StationRef>& GetStations() const = 0;
};

class StationsDatabaseAsset final : public IStationDatabaseAsset {
public:
    using Injection = Platform::Di::Interfaces<IStationDatabaseAsset>;

    static constexpr std::string_view FileName = "stations.json";

    std::vector<StationRef> Stations;

    const std::vector<StationRef>& GetStations() const override { return Stations; }

    // A station's blueprints are ids of the item tables' blueprints, so both share one object.
    using BlueprintLookup = std::function<::Blueprints::BlueprintRef(const ::Blueprints::BlueprintId&)>;

    // Outside input: a fault (a repeated id, an unknown kind or blueprint) throws a data error naming
    // the file, the row and the field.
    static std::shared_ptr<StationsDatabaseAsset> Read(const nlohmann::json& document, const std::string& fileName,
                                                       const BlueprintLookup& blueprints);
    static std::shared_ptr<StationsDatabaseAsset> Load(const std::filesystem::path& file,
                                                       const BlueprintLookup& blueprints);
};

class IStationsDatabase : public ::Databases::IDatabase<StationId, StationRef> {
public:
    // Throws for a station without an entry: ask HasEnhance first.
    virtual const StationEnhanceEntry& GetStationEnhance(const StationId& id) const = 0;
    virtual bool HasEnhance(const StationId& id) const = 0;
};

// What StationsDatabase keeps.
struct StationsDatabaseNeeds {
    const ::TradeImplementation::Assets::ProductsDatabaseAsset& _products;
};

// The station definitions by id, and their enhances from the products table. A repeated station id
// or a repeated enhance station is a configuration error: construction throws.
class StationsDatabase final : public IStationsDatabase, private Platform::Di::Keeps<StationsDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStationsDatabase>;

    static constexpr std::string_view DatabaseName = "Stations.StationsDatabase";

    StationsDatabase(const StationsDatabaseNeeds& needs, const IStationDatabaseAsset& stations);

    EntriesView All() const override { return _stations.All(); }
    ValuesView Values() const override { return _stations.Values(); }
    void Add(const StationId& key, StationRef value) override { _stations.Add(key, std::move(value)); }
    void Remove(const StationId& key) override { _stations.Remove(key); }
    StationRef Get(const StationId& key) const override { return _stations.Get(key); }
    [[nodiscard]] bool TryGet(const StationId& key, StationRef& value) const override {
        return _stations.TryGet(key, value);
    }
    bool Has(const StationId& key) const override { return _stations.Has(key); }
    StationRef operator[](const StationId& key) const override { return _stations[key]; }

    const StationEnhanceEntry& GetStationEnhance(const StationId& id) const override;
    bool HasEnhance(const StationId& id) const override { return _enhances.Contains(id); }

private:
    class Table final : public ::Databases::ADatabase<StationId, StationRef> {
    public:
        Table() : ADatabase(std::string(DatabaseName)) {}
    };

    Table _stations;
    Platform::InsertionOrderedMap<StationId, StationEnhanceEntry> _enhances;
};

} // namespace Stations
