#pragma once

// The cloud save's records: one upload, a save as the list endpoint describes it, and the metadata
// of the last local game save that travels inside the save file.

#include "platform/core/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelk::ServerSave {

// What a save card shows.
class IServerSaveInfo {
public:
    virtual ~IServerSaveInfo() = default;
    virtual std::int32_t Level() const = 0;
    virtual std::int32_t Coins() const = 0;
    // Decimal Unix milliseconds.
    virtual std::string Time() const = 0;
};

// One upload, built in memory by the facade. SaveData is the save file's bytes as they lie on disk.
struct ServerSaveData {
    std::int32_t Coins = 0;
    bool IsCompressed = true;
    std::int32_t Level = 0;
    std::string Platform;
    std::string PlatformId;
    std::string SaveData;
    std::string Time;
    std::string Version;
};

// One cloud save as the list endpoint describes it.
class OutputDataFromServer final : public IServerSaveInfo {
public:
    std::string plid;
    std::string amid;
    std::string time;
    std::int32_t level = 0;
    std::int32_t coins = 0;
    std::string version;

    std::int32_t Level() const override { return level; }
    std::int32_t Coins() const override { return coins; }
    std::string Time() const override { return time; }

    friend bool operator==(const OutputDataFromServer& a, const OutputDataFromServer& b) {
        return a.plid == b.plid && a.amid == b.amid && a.time == b.time && a.level == b.level && a.coins == b.coins &&
               a.version == b.version;
    }
};

struct OutputDataFromServerList {
    // Empty, never null, when nothing was read into it.
    std::vector<OutputDataFromServer> List;

    // The list endpoint's body, a JSON array of saves, read as the object {"List": body}. Unknown
    // members are ignored and missing ones keep their defaults; text that is not such an array, or a
    // member of the wrong kind, is a failure.
    static Platform::Result<OutputDataFromServerList> Parse(std::string_view body);
};

struct CachedPrefs {
    std::string Key;
    std::string Value;

    friend bool operator==(const CachedPrefs&, const CachedPrefs&) = default;
};

// The metadata of the last local game save and a copy of six preference-store entries, stored as
// JSON under "LocalServerDataSave".
class LocalServerDataSave final : public IServerSaveInfo {
public:
    static constexpr const char* Key = "LocalServerDataSave";

    std::int32_t Level() const override { return _level; }
    void Level(std::int32_t value) { _level = value; }
    std::int32_t Coins() const override { return _coins; }
    void Coins(std::int32_t value) { _coins = value; }
    std::string Time() const override { return _unixTimeMilliseconds; }
    void Time(std::string value) { _unixTimeMilliseconds = std::move(value); }

    std::vector<::Zelk::ServerSave::CachedPrefs> CachedPrefs;

private:
    friend void to_json(nlohmann::ordered_json& json, const LocalServerDataSave& save);
    friend void from_json(const nlohmann::ordered_json& json, LocalServerDataSave& save);

    std::int32_t _coins = 0;
    std::int32_t _level = 0;
    std::string _unixTimeMilliseconds;
};

// {"_coins", "_level", "_unixTimeMilliseconds", "CachedPrefs": [{"Key", "Value"}, ...]}, in that
// order. A missing member keeps its default; a value of the wrong kind is refused with
// Platform::DataException.
void to_json(nlohmann::ordered_json& json, const LocalServerDataSave& save);
void from_json(const nlohmann::ordered_json& json, LocalServerDataSave& save);

} // namespace Zelk::ServerSave
