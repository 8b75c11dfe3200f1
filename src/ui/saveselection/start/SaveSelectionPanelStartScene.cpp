/*
 * Runs the choice between the cloud copy and the local save in the start scene. The initializer
 * starts the localization, has the panel subscribe the buttons and pass the entry to the model,
 * then shows the view. The model holds the cloud bytes until a button is clicked, and Choose lets
 * one click through to the substitutor, which carries the start on.
 */
#include "ui/saveselection/start/SaveSelectionPanelStartScene.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/ui/Controls.h"
#include "services/logging/D.h"
#include "ui/saveselection/SaveSelectionPanelHelper.h"
#include "ui/saveselection/SaveSelectionPanelView.h"
#include "ui/saveselection/start/ServerSaveLoadSceneSubstitutor.h"
#include "ui/saveselection/start/StartSceneLocalizationInitializeBehaviour.h"

#include <exception>
#include <utility>

namespace Ui::SaveSelectionUi {

void SaveSelectionPanelModelStartScene::OnActivate(const Zelk::ServerSave::OutputDataFromServer& data,
                                                   std::string bytes) {
    _serverSaveData = data;
    // Moved, as these are the bytes of a whole save; they stay here until a restore hands them on.
    _serverSave = std::move(bytes);
    _localDataSave = SaveSelectionPanelHelper::ReadLocalSave(_dataService);
    if (SaveDataUi* card = _view.ServerSave.Get()) SaveSelectionPanelHelper::SetData(*card, data);
    if (SaveDataUi* card = _view.LocalSave.Get()) SaveSelectionPanelHelper::SetLocalData(*card, _localDataSave);
}

bool SaveSelectionPanelModelStartScene::Choose() {
    // A second click, on either button, ends here, and so does one that comes before OnActivate
    // has stored an entry.
    if (_chosen || !_serverSaveData) return false;
    _chosen = true;
    _view.Owner().SetActive(false);
    return true;
}

void SaveSelectionPanelModelStartScene::OnOverwrite() {
    // Choose has just confirmed that the entry is there, so the dereference needs no check of its
    // own.
    if (Choose()) _substitutor.OnOverwrite(_serverSaveData->plid);
}

void SaveSelectionPanelModelStartScene::OnRestore() {
    // The move empties _serverSave, which is fine because Choose returns true only once.
    if (Choose()) _substitutor.OnRestore(std::move(_serverSave));
}

void SaveSelectionPanelStartScene::Initialize(const Zelk::ServerSave::OutputDataFromServer& data, std::string bytes) {
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    // The handlers capture the model, not this panel, so the model must live as long as the
    // subscriptions.
    SaveSelectionPanelModelStartScene& model = _model;
    if (Platform::Ui::Button* button = _view.OverwriteButton.Get())
        OnClickSubscribeDisposable(*button, [&model] { model.OnOverwrite(); }).AddTo(_subscriptions);
    if (Platform::Ui::Button* button = _view.RestoreButton.Get())
        OnClickSubscribeDisposable(*button, [&model] { model.OnRestore(); }).AddTo(_subscriptions);
    _model.OnActivate(data, std::move(bytes));
}

void SaveSelectionPanelStartScene::Show() { _view.Owner().SetActive(true); }

void SaveSelectionPanelInitializer::Initialize(const Zelk::ServerSave::OutputDataFromServer& data, std::string bytes) {
    // Kept in a member so that Localizing can offer the run after this call has returned.
    _localizing = _localization.SetLocalization(_dataService, _view);
    // The texts stay as the view has them: the choice goes on without them.
    _localizing.Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
        D::Error("[SaveSelectionPanelInitializer] The start's texts failed to load:",
                 Platform::Tasks::DescribeException(error));
    });
    // The cards are filled before the view is shown, so the player never sees them without their
    // data.
    _panel.Initialize(data, std::move(bytes));
    _panel.Show();
}

} // namespace Ui::SaveSelectionUi
