#pragma once

#include "platform/engine/Time.h"
#include "platform/http/HttpClient.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "services/databases/SpreadsheetSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Zelk::Spreadsheets {

// One request at a time to a spreadsheet's web script: the caller's fields, then "ssid" and "pass".
// A request that takes Timeout seconds is logged and given up (its callback is not called); a
// failed one is logged with its error; only a success reaches the callback.
class SpreadsheetConnection {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    SpreadsheetConnection(SpreadsheetSettings settings, Platform::Http::IHttpClient& http,
                          const Platform::Engine::ITime& time, Platform::Tasks::MainThreadScheduler& scheduler)
        : _settings(std::move(settings)), _http(http), _time(time), _scheduler(scheduler) {}

    Platform::Tasks::Task<> Create(FormFields form, std::function<void(const std::string&)> callback);

private:
    SpreadsheetSettings _settings;
    Platform::Http::IHttpClient& _http;
    const Platform::Engine::ITime& _time;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Fetches one sheet: the table text is what follows the type header's end marker. The whole
// response is kept in "json.log" in the data folder for inspection.
class Spreadsheet {
public:
    static constexpr std::string_view TypeEnd = "_ENDTYPE\n";
    static constexpr std::string_view LogFileName = "json.log";

    Spreadsheet(SpreadsheetConnection& connection, std::filesystem::path dataFolder)
        : _connection(connection), _dataFolder(std::move(dataFolder)) {}

    Platform::Tasks::Task<> GetTable(std::string sheet, std::function<void(const std::string&)> completed);

    // A response without the marker is a failure: logged, saved, and the callback is not called.
    void Unpack(const std::string& response, const std::function<void(const std::string&)>& completed) const;

private:
    void Save(const std::string& response) const;

    SpreadsheetConnection& _connection;
    std::filesystem::path _dataFolder;
};

} // namespace Zelk::Spreadsheets
