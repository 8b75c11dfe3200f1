/*
 * Turns the state of the background download into the caption, visibility, speed and progress
 * shown on a button. Building the panel ends by firing Refresh, which makes the model copy the
 * Shared entity into the presenter, the state that panel and model share. A progress change both
 * fills the bar and reaches OnProgress, which derives a speed; that speed comes back through
 * OnSpeed and leaves as LocalizedSpeed. The panel's element must exist before its views are bound.
 */
#include "ui/download/DownloadButtonPanel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/NumberText.h"
#include "ui/download/DownloadPanel.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/download/keys/DownloadKeys.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>

namespace Ui::Download {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::RemoteContent::EDownloadStatus;

// Publishes a speed text at once from _speed's initial 0, so the presenter holds a number with its
// unit before the first sample.
DownloadButtonModel::DownloadButtonModel(const DownloadButtonModelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    _localizationSpeedValue = _localization.Find(SpeedUnitKey).Str();
    UpdateSpeedText();
}

void DownloadButtonModel::OnLocalizationChanged() {
    _localizationSpeedValue = _localization.Find(SpeedUnitKey).Str();
    UpdateSpeedText();
}

// Works from the remembered _speed, so a language change can rewrite the text without waiting for
// another sample.
void DownloadButtonModel::UpdateSpeedText() {
    _presenter.LocalizedSpeed.Value(Logging::Fixed2(_speed) + " " + _localizationSpeedValue);
}

// Each part of the entity is tested on its own; a missing one leaves the presenter's earlier value
// standing.
void DownloadButtonModel::OnRefresh() {
    SharedEntity* entity = _shared.downloadBundlesEntity();
    if (entity == nullptr) return;
    _presenter.Active.Value(entity->isDownloading());
    // The total goes in before the progress because OnProgress multiplies by TotalSize; the other
    // way round, the current size would be worked out from the old total.
    if (entity->hasDownloadSize()) _presenter.TotalSize.Value(entity->downloadSize().Total);
    if (entity->hasDownloadProgress()) _presenter.Progress.Value(entity->downloadProgress().Value);
    if (entity->hasDownloadStatus()) OnStatus(entity->downloadStatus().Value);
}

void DownloadButtonModel::OnClick() {
    _windowOpener.OpenWindow<DownloadWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

// The status's text is part of the localization key, so a change to what ToString returns also
// changes which caption is looked up.
std::string DownloadButtonModel::CaptionOf(EDownloadStatus status) {
    return "Ui.Download." + Ecs::RemoteContent::ToString(status) + ".Caption";
}

void DownloadButtonModel::OnStatus(EDownloadStatus status) { _presenter.ConnectedLabel.Value(CaptionOf(status)); }

// Takes samples as evenly spaced. With a total of 200, progress going from 0.20 to 0.25 moves
// CurrentSize from 40 to 50, and the speed is 10 times UpdateCountInSecond.
void DownloadButtonModel::OnProgress(float value) {
    _presenter.CurrentSize.Value(_presenter.TotalSize.Value() * value);
    const float speed = (_presenter.CurrentSize.Value() - _presenter.LastSize.Value()) *
                        static_cast<float>(DownloadKeys::UpdateCountInSecond);
    // Progress that falls gives a negative difference, which is published as 0.
    _presenter.Speed.Value(std::max(speed, 0.0f));
    _presenter.LastSize.Value(_presenter.CurrentSize.Value());
}

void DownloadButtonModel::OnSpeed(float value) {
    _speed = value;
    UpdateSpeedText();
}

// Were LastSize still 200 from an earlier download, a first sample of 10 in the next would give
// -190 and so a speed of 0.
void DownloadButtonModel::OnReset() {
    _presenter.LastSize.Value(0.0f);
    _presenter.CurrentSize.Value(0.0f);
}

namespace {

DuderoEntity& ButtonPart(DuderoContext& context, const std::string& panel, const char* name) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, panel + "." + name);
    if (element == nullptr)
        throw Platform::Exception("[DownloadButtonPanel] The panel has no element \"" + panel + "." + name + "\"",
                                  "The download button's asset must provide it");
    return *element;
}

} // namespace

DuderoEntity* DownloadButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The name is empty until BindViews stores it, so the first call goes to the base. Later calls
    // reuse the element while the context still finds it by that name, and build again if it is
    // gone.
    DuderoEntity* element = _panelName.empty() ? nullptr : DuderoContextExtensions::Find(context, _panelName);
    if (element == nullptr) element = APanelBuilder::BuildHierarchy(context, parent);
    // Fired after the element is there, because the values OnRefresh writes have listeners that
    // look up the panel's parts and throw when one is missing.
    _presenter.Refresh.Fire();
    return element;
}

void DownloadButtonPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[DownloadButtonPanel] Views bound before the panel's element exists");
    _panelName = panel->name().Value;
    // The callbacks keep this pointer and a copy of the name, so the context has to outlive the
    // last change they receive.
    DuderoContext* live = &context;
    const std::string name = _panelName;
    using Text = Dudero::Delegate<void(const std::string&)>;
    // Looked up at each change, so an element rebuilt by its panel is the one written.
    _presenter.ConnectedLabel.Subscribe(Text::Of(_presenter.ConnectedLabel,
                                                 [live, name](const std::string& key) {
                                                     ButtonPart(*live, name, "Connected").ReplaceLocalizationKey(key);
                                                 }),
                                        false);
    _presenter.Active.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(
            _presenter.Active,
            [live, name](const bool& active) { ButtonPart(*live, name, "Visible").isVisible(active); }),
        false);
    _presenter.LocalizedSpeed.Subscribe(
        Text::Of(_presenter.LocalizedSpeed,
                 [live, name](const std::string& text) { ButtonPart(*live, name, "SpeedLabel").ReplaceString(text); }),
        false);
    _presenter.Progress.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(
            _presenter.Progress,
            [live, name](const float& progress) {
                // The bar takes the raw fraction and the label a percentage: 0.5 stays 0.5 here
                // and becomes 50 on the next line.
                ButtonPart(*live, name, "Progress").ReplaceFloat(progress);
                ButtonPart(*live, name, "ProgressLabel").ReplaceString(Logging::Fixed2(progress * 100.0f) + "%");
            }),
        false);
    // Unlike the parts above, the button is looked up once, during binding, so an asset without it
    // fails here and not at a later change.
    DuderoContextExtensions::SubscribeOnClick(ButtonPart(context, name, "Button"),
                                              [this](DuderoEntity&) { _presenter.OnClick.Fire(); });
}

void DownloadButtonPanel::BindModels() {
    _presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Bind<&DownloadButtonModel::OnRefresh>(_model));
    _presenter.OnClick.Subscribe(Dudero::Delegate<void()>::Bind<&DownloadButtonModel::OnClick>(_model));
    _presenter.Status.Subscribe(Dudero::Delegate<void(const EDownloadStatus&)>::Of(
                                    _model, [this](const EDownloadStatus& status) { _model.OnStatus(status); }),
                                false);
    _presenter.Speed.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(_model, [this](const float& speed) { _model.OnSpeed(speed); }), false);
    _presenter.Progress.Subscribe(Dudero::Delegate<void(const float&)>::Of(
                                      _model, [this](const float& progress) { _model.OnProgress(progress); }),
                                  false);
    _presenter.OnStart.Subscribe(Dudero::Delegate<void()>::Bind<&DownloadButtonModel::OnReset>(_model));
}

} // namespace Ui::Download
