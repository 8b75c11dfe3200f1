/*
 * Derives what the download window displays: icon, texts, speed, downloaded size and remaining
 * time. OnRefresh copies the Shared entity into the presenter, and OnProgress computes the rest
 * from TotalSize, LastSize and the new fraction. The speed takes a detour through the presenter
 * and returns by OnSpeed, which keeps it for later rewrites of the text.
 */
#include "ui/download/DownloadPanelModel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/NumberText.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/download/keys/DownloadKeys.h"

#include <algorithm>

namespace Ui::Download {

using Ecs::RemoteContent::EDownloadStatus;

DownloadPanelModel::DownloadPanelModel(const DownloadPanelModelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    ReadUnits();
    UpdateSpeedText();
}

void DownloadPanelModel::ReadUnits() {
    _localizationSpeedValue = _localization.Find(SpeedUnitKey).Str();
    _localizationDownloadValue = _localization.Find(SizeUnitKey).Str();
}

// The units are read first because UpdateSpeedText joins the stored unit word to the last speed.
void DownloadPanelModel::OnLocalizationChanged() {
    ReadUnits();
    UpdateSpeedText();
}

void DownloadPanelModel::UpdateSpeedText() {
    _presenter.LocalizedSpeed.Value(Logging::Fixed2(_speed) + " " + _localizationSpeedValue);
}

void DownloadPanelModel::OnRefresh() {
    SharedEntity* entity = _shared.downloadBundlesEntity();
    // All parts are checked before the first write, so a failure leaves the presenter untouched.
    if (entity == nullptr || !entity->hasDownloadSize() || !entity->hasDownloadProgress() ||
        !entity->hasDownloadStatus()) {
        throw Platform::Exception("[DownloadPanelModel] The download entity with its size, progress and status is "
                                  "missing",
                                  "The project container's PreDownloadingController makes it at start");
    }
    _presenter.IsDownloading.Value(entity->isDownloading());
    // Must precede Progress, whose listener OnProgress reads TotalSize for the size, the speed and
    // the time.
    _presenter.TotalSize.Value(entity->downloadSize().Total);
    _presenter.Progress.Value(entity->downloadProgress().Value);
    OnConnected(entity->downloadStatus().Value);
}

std::string DownloadPanelModel::IconOf(EDownloadStatus status) {
    return "UiIcons.Download" + Ecs::RemoteContent::ToString(status);
}

std::string DownloadPanelModel::CaptionOf(EDownloadStatus status) {
    return "Ui.Download." + Ecs::RemoteContent::ToString(status) + ".Caption";
}

std::string DownloadPanelModel::DescriptionOf(EDownloadStatus status) {
    return "Ui.Download." + Ecs::RemoteContent::ToString(status) + ".Description";
}

void DownloadPanelModel::OnConnected(EDownloadStatus status) {
    _presenter.Icon.Value(IconOf(status));
    _presenter.Caption.Value(CaptionOf(status));
    _presenter.Description.Value(DescriptionOf(status));
}

void DownloadPanelModel::OnProgress(float value) {
    _presenter.CurrentSize.Value(_presenter.TotalSize.Value() * value);
    // The download logic samples the progress once every PauseTime milliseconds.
    const float speed = (_presenter.CurrentSize.Value() - _presenter.LastSize.Value()) *
                        static_cast<float>(DownloadKeys::UpdateCountInSecond);
    // Needs the previous LastSize; were the next line to run first, the difference would be 0 each
    // time.
    _presenter.Speed.Value(std::max(speed, 0.0f));
    _presenter.LastSize.Value(_presenter.CurrentSize.Value());
    _presenter.DownloadSizeDescription.Value(Logging::Fixed2(_presenter.CurrentSize.Value()) + "/" +
                                             Logging::Fixed2(_presenter.TotalSize.Value()) + " " +
                                             _localizationDownloadValue);
    const float current = _presenter.Speed.Value();
    // Remaining size over speed: with a total of 200, a current size of 50 and a speed of 10, the
    // time is 15. A speed of 0 gives 0 and avoids the division.
    _presenter.Time.Value(current > 0.0f ? (_presenter.TotalSize.Value() - _presenter.CurrentSize.Value()) / current
                                         : 0.0f);
}

void DownloadPanelModel::OnSpeed(float value) {
    _speed = value;
    UpdateSpeedText();
}

// Puts both sizes back to zero, so the next download's first difference is measured from its own
// start.
void DownloadPanelModel::OnReset() {
    _presenter.LastSize.Value(0.0f);
    _presenter.CurrentSize.Value(0.0f);
}

} // namespace Ui::Download
