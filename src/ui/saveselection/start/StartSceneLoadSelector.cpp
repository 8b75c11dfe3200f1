#include "ui/saveselection/start/StartSceneLoadSelector.h"

#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "ui/login/LogInSaves.h"
#include "ui/saveselection/start/SaveSelectionPanelStartScene.h"
#include "ui/saveselection/start/ServerSaveLoadSceneSubstitutor.h"

#include <string>
#include <utility>

namespace Zelk::ServerSave {

void StartSceneLoadSelector::LoadWithoutCloud() {
    ServerSaveUtils::SetLoadedServerSave(_preferences, false);
    ServerSaveUtils::SetRestoredSave(_preferences, false);
    _substitutor.Load();
}

Platform::Tasks::Task<> StartSceneLoadSelector::SelectAsync(Zelk::DataService::FileDataService& dataService) {
    if (!Platform::Engine::Files::Exists(_savePath)) {
        LoadWithoutCloud();
        co_return;
    }
    co_await LoadServerSave(dataService, _savePath);
}

Platform::Tasks::Task<> StartSceneLoadSelector::LoadServerSave(Zelk::DataService::FileDataService& dataService,
                                                               std::filesystem::path savePath) {
    const std::optional<OutputDataFromServer> entry = co_await GetOutputData(dataService);
    if (!entry) {
        LoadWithoutCloud();
        co_return;
    }
    ServerSaveUtils::SetLoadedServerSave(_preferences, true);
    std::optional<std::string> downloaded = co_await _facade.LoadSaveByPlatformId(entry->plid);
    // Nothing to compare, or bytes that are no save: offered or written, a damaged copy would
    // replace a good local save.
    Platform::Result<> usable = downloaded ? dataService.Check(*downloaded) : Platform::Fail("no answer");
    if (!usable) {
        D::Error("[StartSceneLoadSelector] The cloud save of the account " + entry->plid +
                     " brought no save, the local save loads:",
                 usable.Error());
        LoadWithoutCloud();
        co_return;
    }
    const auto local = Platform::Engine::Files::ReadWhole(savePath);
    if (local && ServerSaveUtils::Compare(*local, *downloaded)) {
        _substitutor.Load();
        co_return;
    }
    if (!local) {
        // Unread, the local file can't be weighed against the cloud copy: it is offered like a
        // different one, and the store that loads it deals with it.
        D::Warning("[StartSceneLoadSelector] The save file can't be read to compare it:", local.Error());
    }
    _panelInitializer.Initialize(*entry, std::move(*downloaded));
}

Platform::Tasks::Task<std::optional<OutputDataFromServer>>
StartSceneLoadSelector::GetOutputData(Zelk::DataService::FileDataService& dataService) {
    using Ui::LogIn::Saves::LogInSave;
    std::optional<LogInSave> stored;
    try {
        if (dataService.Has(LogInSave::Key)) stored = dataService.GetObject<LogInSave>(LogInSave::Key);
    } catch (const Platform::DataException& error) {
        D::Error("[StartSceneLoadSelector] The sign-in record can't be read, no cloud save is asked for:",
                 error.what());
    }
    // The stored account is asked for at once: the start does not wait for a live sign-in.
    if (!stored || !stored->IsLoggedIn) co_return std::nullopt;
    auto listed = co_await _facade.LoadDataByPlatform(stored->GameAccountId);
    if (!listed) co_return std::nullopt;
    co_return std::move(listed).Value();
}

} // namespace Zelk::ServerSave
