#pragma once

// The stored sign-in record "LogInSave": it follows the status at every game save, and at start it
// tells the game the stored status and signs in silently when the account was signed in.

#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace Zelk::DataService {
class IDataService;
}

namespace Ui::LogIn {
class IGameAccountLogInFacade;
}

namespace Ui::LogIn::Saves {

struct LogInSave {
    static constexpr const char* Key = "LogInSave";

    LogInSave() = default;
    LogInSave(bool isLoggedIn, std::string gameAccountId)
        : IsLoggedIn(isLoggedIn), GameAccountId(std::move(gameAccountId)) {}

    bool IsLoggedIn = false;
    // Empty text when signed out.
    std::string GameAccountId;
};

// {"IsLoggedIn", "GameAccountId"}, in that order. A missing member keeps its default; a value of the
// wrong kind is refused with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const LogInSave& save);
void from_json(const nlohmann::ordered_json& json, LogInSave& save);

// What the sign-in record's processors keep.
struct LogInProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    IGameAccountLogInFacade& _facade;
};

// At start: the status signal fires once with the stored status, before any live sign-in; a stored
// signed-in status then signs in silently. A record that can't be read is logged, kept under its
// key with ".bak" and read as signed out.
class LogInLoadProcessor final : public Platform::Di::IInitializable, private Platform::Di::Keeps<LogInProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    using Keeps::Keeps;
    void Initialize() override;
};

// What LogInSaveProcessor keeps.
struct LogInSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    IGameAccountLogInFacade& _logInFacade;
};

class LogInSaveProcessor final : public ::Saves::ASaveProcess, private Platform::Di::Keeps<LogInSaveProcessorNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<::Saves::ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;
    static constexpr std::int32_t SaveOrder = 15000;

    LogInSaveProcessor(const LogInSaveProcessorNeeds& needs, ::Saves::ISaveFacade& saveFacade)
        : ASaveProcess(saveFacade), Keeps<LogInSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;
};

} // namespace Ui::LogIn::Saves
