/*
 * Turns the cloud save's JSON into records and a local save record back into JSON. Parse reports
 * bad input as a failed Result, while from_json lets the exception of a refused value reach its
 * caller. Both read members through the JsonFields helpers and fill a fresh record first, so input
 * that fails halfway never yields a half-filled one.
 */
#include "persistence/cloud/ServerSaveRecords.h"

#include "persistence/saves/JsonFields.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Zelk::ServerSave {

using namespace Saves::JsonFields;

Platform::Result<OutputDataFromServerList> OutputDataFromServerList::Parse(std::string_view body) {
    constexpr std::string_view R = "OutputDataFromServerList";
    // Read as the engine's JSON utility reads the wrapped text: {"List": body}.
    std::string wrapped;
    // The 9 extra bytes are the eight characters of {"List": and the closing brace.
    wrapped.reserve(body.size() + 9);
    wrapped.append("{\"List\":").append(body).append("}");
    // The false turns parse exceptions off; bad text comes back as a discarded value instead. An
    // empty body ends up here too, since {"List":} is not JSON.
    const Json document = Json::parse(wrapped, nullptr, false);
    if (document.is_discarded()) return Platform::Fail("the list answer is not JSON");
    OutputDataFromServerList read;
    // Turns a refused member into a failed Result; exceptions of other types pass through.
    try {
        // The wrapping above gives every answer that parses its "List".
        const auto found = document.find("List");
        VARNHOLT_ASSERT(found != document.end(), "a parsed answer has its list");
        const Json& list = *found;
        // A body of null counts as success with an empty list, so it has to be caught before
        // ReadArray asks for an array.
        if (list.is_null()) return read;
        ReadArray(list, R, "List", [&](const Json& element) {
            Object(element, R, "List");
            OutputDataFromServer entry;
            ReadField(element, "plid", [&](const Json& v) { entry.plid = String(v, R, "plid"); });
            ReadField(element, "amid", [&](const Json& v) { entry.amid = String(v, R, "amid"); });
            ReadField(element, "time", [&](const Json& v) { entry.time = String(v, R, "time"); });
            ReadField(element, "level", [&](const Json& v) { entry.level = Int(v, R, "level"); });
            ReadField(element, "coins", [&](const Json& v) { entry.coins = Int(v, R, "coins"); });
            ReadField(element, "version", [&](const Json& v) { entry.version = String(v, R, "version"); });
            // Added only once its six members are read. One refused member throws out of the
            // callback, and the entries read before it are dropped with the whole list.
            read.List.push_back(std::move(entry));
        });
    } catch (const Platform::DataException& error) {
        return Platform::Fail(error.what());
    }
    return read;
}

void to_json(Json& json, const LocalServerDataSave& save) {
    // Members are written in the order they are assigned here, so moving a line changes the stored
    // text.
    json = Json::object();
    json["_coins"] = save._coins;
    json["_level"] = save._level;
    json["_unixTimeMilliseconds"] = save._unixTimeMilliseconds;
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json prefs = Json::array();
    for (const CachedPrefs& entry : save.CachedPrefs) {
        Json element = Json::object();
        element["Key"] = entry.Key;
        element["Value"] = entry.Value;
        prefs.push_back(std::move(element));
    }
    json["CachedPrefs"] = std::move(prefs);
}

void from_json(const Json& json, LocalServerDataSave& save) {
    constexpr std::string_view R = "LocalServerDataSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    // Reading into a fresh record means a missing member gets its default, not the value that save
    // held before, and a refusal leaves save untouched.
    LocalServerDataSave read;
    ReadField(json, "_coins", [&](const Json& v) { read._coins = Int(v, R, "_coins"); });
    ReadField(json, "_level", [&](const Json& v) { read._level = Int(v, R, "_level"); });
    ReadField(json, "_unixTimeMilliseconds",
              [&](const Json& v) { read._unixTimeMilliseconds = String(v, R, "_unixTimeMilliseconds"); });
    ReadField(json, "CachedPrefs", [&](const Json& list) {
        ReadArray(list, R, "CachedPrefs", [&](const Json& element) {
            Object(element, R, "CachedPrefs");
            CachedPrefs entry;
            ReadField(element, "Key", [&](const Json& v) { entry.Key = String(v, R, "Key"); });
            ReadField(element, "Value", [&](const Json& v) { entry.Value = String(v, R, "Value"); });
            // Entries keep their stored order, and a repeated Key is kept as a second entry.
            read.CachedPrefs.push_back(std::move(entry));
        });
    });
    save = std::move(read);
}

} // namespace Zelk::ServerSave
