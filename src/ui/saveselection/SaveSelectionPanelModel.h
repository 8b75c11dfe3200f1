#pragma once

// What the two choices of the save selection window do during play: keep the local save and
// upload it, or take the cloud copy in the local file's place for the next start.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/core/Result.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <optional>

class DeferredMessageContext;
class DuderoContext;
namespace Platform::Engine {
class IPreferences;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::LogIn {
class AccountConnectedQuitPopupBuilder;
class IGameAccountLogInFacade;
namespace Saves {
class LogInSaveProcessor;
}
} // namespace Ui::LogIn
namespace Ecs::Analytics {
class ServerSaveAnalytics;
}
namespace Zelk::DataService {
class IDataService;
class IInstallSave;
} // namespace Zelk::DataService
namespace Zelk::ServerSave {
class IServerSaveLoadFacade;
}

namespace Ui::SaveSelectionUi {

class SaveSelectionPanelPresenter;

// What SaveSelectionPanelModel keeps.
struct SaveSelectionPanelModelNeeds {
    SaveSelectionPanelPresenter& _presenter;
    Zelk::DataService::IDataService& _dataService;
    // The same store: a restore installs the cloud bytes through it.
    Zelk::DataService::IInstallSave& _saveFile;
    LogIn::Saves::LogInSaveProcessor& _logInSaveProcessor;
    Zelk::ServerSave::IServerSaveLoadFacade& _serverSaveLoadFacade;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    LogIn::AccountConnectedQuitPopupBuilder& _restartPopup;
    LogIn::IGameAccountLogInFacade& _logInFacade;
    ::Saves::ISaveBridge& _saveBridge;
    // The game's one Shared context, through its provider.
    ::Shared::SharedContextProvider& _shared;
    DuderoContext& _dudero;
    DeferredMessageContext& _deferredMessages;
    Ecs::Analytics::ServerSaveAnalytics& _analytics;
    Platform::Engine::IPreferences& _preferences;
};

class SaveSelectionPanelModel final : public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<SaveSelectionPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit SaveSelectionPanelModel(const SaveSelectionPanelModelNeeds& needs);

    // Keeps the entry and fills the cloud card from it, the local card from the local record.
    void OnActivate(const Zelk::ServerSave::OutputDataFromServer& data);
    // Keeps the local save: a forced save (which uploads it), the upload awaited, the overlay
    // around both.
    Platform::Tasks::Task<> OnLocalSaveSelected();
    // Takes the cloud copy: downloaded, checked and installed in the file's place; then no
    // deferred message shows, nothing saves for the rest of the run, and the restart popup asks
    // for the next start. A download without a save in it ends with the overlay hidden and the
    // file, saving and the flags as they were.
    Platform::Tasks::Task<> OnRestoreServerSave();
    // The entry's file, downloaded and installed; a failure changes nothing.
    Platform::Tasks::Task<Platform::Result<>> ReplaceLocalSave(Zelk::ServerSave::OutputDataFromServer data);

    // Runs a choice alongside play, as the buttons do; once the scene went, it never resumes.
    void StartChoice(Platform::Tasks::Task<> choice);

    void Dispose() override { _lifetime.Cancel(); }

private:
    void Overlay(bool visible);
    void FillLocalCard();
    void FillServerCard(const Zelk::ServerSave::OutputDataFromServer& data);

    std::optional<Zelk::ServerSave::OutputDataFromServer> _serverSaveData;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::SaveSelectionUi
