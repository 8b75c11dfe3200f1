/*
 * Carries the sign-in status from one run to the next. What the save processor takes from the
 * facade is what the load processor hands back to it at the next start; the two meet only in the
 * facade and the record's key.
 */
#include "ui/login/LogInSaves.h"

#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/login/GameAccountLogInFacade.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Ui::LogIn::Saves {

using namespace ::Saves::JsonFields;

void to_json(Json& json, const LogInSave& save) {
    json = Json::object();
    json["IsLoggedIn"] = save.IsLoggedIn;
    json["GameAccountId"] = save.GameAccountId;
}

void from_json(const Json& json, LogInSave& save) {
    constexpr std::string_view R = "LogInSave";
    if (!json.is_object()) Refuse(R, "record", "is not an object");
    // Read into a local first, so a refusal leaves the caller's record untouched: with a true
    // "IsLoggedIn" and a number as "GameAccountId", the second read throws and save keeps both old
    // values.
    LogInSave read;
    ReadField(json, "IsLoggedIn", [&](const Json& v) { read.IsLoggedIn = Bool(v, R, "IsLoggedIn"); });
    ReadField(json, "GameAccountId", [&](const Json& v) { read.GameAccountId = String(v, R, "GameAccountId"); });
    save = std::move(read);
}

void LogInLoadProcessor::Initialize() {
    bool stored = false;
    try {
        // With no record, or when the read throws before the assignment, the status stays false.
        if (_dataService.Has(LogInSave::Key)) stored = _dataService.GetObject<LogInSave>(LogInSave::Key).IsLoggedIn;
    } catch (const Platform::DataException& error) {
        D::Error("[LogInLoadProcessor]",
                 std::string("Can't read the record [") + LogInSave::Key + "]: " + error.what());
        ::Saves::KeepTextBackup(_dataService, LogInSave::Key);
    }
    _facade.ChangeLogStatus(stored);
    if (stored) _facade.LogInSilently();
}

void LogInSaveProcessor::Save() {
    _dataService.SetObject(LogInSave::Key, LogInSave(_logInFacade.IsLoggedIn(), _logInFacade.GetId()));
}

} // namespace Ui::LogIn::Saves
