/*
 * Fills the two cards and carries out the player's choice. OnActivate keeps the cloud entry, which
 * a later restore needs to know what to download. Both choices are coroutines run through
 * StartChoice: they raise the overlay, go back from the window, do their storage work and lower
 * the overlay. A restore replaces the file first and only then stops saving, sets the preference
 * flags and asks for the restart.
 */
#include "ui/saveselection/SaveSelectionPanelModel.h"

#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/IInstallSave.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Preferences.h"
#include "services/analytics/reporters/SessionAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/LogInSaves.h"
#include "ui/login/ServerSavePopups.h"
#include "ui/saveselection/SaveSelectionPanelHelper.h"
#include "ui/saveselection/SaveSelectionPanelPresenter.h"

#include <exception>
#include <string>
#include <utility>

namespace Ui::SaveSelectionUi {

using Zelk::ServerSave::LocalServerDataSave;
using Zelk::ServerSave::OutputDataFromServer;
using Zelk::ServerSave::ServerSaveUtils;

SaveSelectionPanelModel::SaveSelectionPanelModel(const SaveSelectionPanelModelNeeds& needs) : Keeps(needs) {}

void SaveSelectionPanelModel::OnActivate(const OutputDataFromServer& data) {
    _analytics.OnActivatedServerSave();
    // A copy, since the restore reads it long after this call has returned.
    _serverSaveData = data;
    FillServerCard(data);
    FillLocalCard();
}

void SaveSelectionPanelModel::FillServerCard(const OutputDataFromServer& data) {
    if (SaveDataUi* card = _presenter.ServerSaveUi.Value().Get()) SaveSelectionPanelHelper::SetData(*card, data);
}

void SaveSelectionPanelModel::FillLocalCard() {
    // The record is read anew at each activation, so the card shows what the store holds now.
    if (SaveDataUi* card = _presenter.LocalSaveUi.Value().Get())
        SaveSelectionPanelHelper::SetLocalData(*card, SaveSelectionPanelHelper::ReadLocalSave(_dataService));
}

void SaveSelectionPanelModel::Overlay(bool visible) {
    // A scene without the overlay's element has nothing to show or hide.
    if (_dudero.hasPurchaseOverlay()) _dudero.ReplacePurchaseOverlay(visible);
}

void SaveSelectionPanelModel::StartChoice(Platform::Tasks::Task<> choice) {
    // The button's handler doesn't await the choice, so without OnFailed its exception would go
    // unreported. The token ties the run to this model: Dispose cancels it.
    choice.Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
        D::Error("[SaveSelectionPanelModel] The choice failed:", Platform::Tasks::DescribeException(error));
    });
}

Platform::Tasks::Task<> SaveSelectionPanelModel::OnLocalSaveSelected() {
    Overlay(true);
    _windowOpener.BackWindow();
    // "ServerSave.HasLoaded" is set after the sign-in, so this save's signal starts the upload.
    _saveBridge.Save(true);
    // One upload runs already: this one returns at once.
    co_await _serverSaveLoadFacade.Save(_logInFacade.GetId(), std::nullopt);
    Overlay(false);
}

Platform::Tasks::Task<> SaveSelectionPanelModel::OnRestoreServerSave() {
    Overlay(true);
    _windowOpener.BackWindow();
    // Checked before the dereference below; this early exit has to lower the overlay itself, as
    // the failed download does.
    if (!_serverSaveData) {
        D::Error("[SaveSelectionPanelModel] No cloud save is shown to restore");
        Overlay(false);
        co_return;
    }
    const Platform::Result<> replaced = co_await ReplaceLocalSave(*_serverSaveData);
    // Leaves before the queue, saving or the flags are touched: had they been changed first, a
    // failed download would leave the running game unable to save.
    if (!replaced) {
        D::Error("[SaveSelectionPanelModel] The cloud save of the account", _serverSaveData->plid,
                 "is not restored:", replaced.Error());
        Overlay(false);
        co_return;
    }
    // No queued popup or window shows any more, and no requested save runs: the store itself
    // writes none after the install, so a forced one can't write the running game over it either.
    if (DeferredMessageEntity* queue = _deferredMessages.queueEntity()) queue->isPausedCompletely(true);
    _shared.Context().isSaveEnable(false);
    // Both flags wait for the install, so neither is set while the old local file is still in
    // place.
    ServerSaveUtils::SetRestoredSave(_preferences, true);
    ServerSaveUtils::SetServerSaveLoaded(_preferences, true);
    Overlay(false);
    // Comes last, so nothing of the restore is left to run when the player is asked to restart.
    _restartPopup.BuildPopup();
}

// The entry is taken by value: the coroutine holds its own copy through the download, even if
// OnActivate replaces _serverSaveData meanwhile.
Platform::Tasks::Task<Platform::Result<>> SaveSelectionPanelModel::ReplaceLocalSave(OutputDataFromServer data) {
    const std::optional<std::string> bytes = co_await _serverSaveLoadFacade.LoadSaveByPlatformId(data.plid);
    if (!bytes) co_return Platform::Fail("the download brought no save");
    if (auto installed = _saveFile.InstallSave(*bytes); !installed) co_return Platform::Fail(installed.Error());
    // Reached only with the new file installed; a missing download or a refused install returns
    // its error above.
    _logInSaveProcessor.Save();
    co_return Platform::Result<>{};
}

} // namespace Ui::SaveSelectionUi
