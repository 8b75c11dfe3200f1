/*
 * Shows the content download in a popup and closes that popup when the download stops. The panel
 * connects the presenter's values in two directions: to the widgets that display them, and to the
 * model that derives further values from status, speed and progress. Each build fires Refresh, so
 * the model reads the download's state anew. IsActive, set when showing begins and cleared when
 * hiding begins, decides whether a close request may move the window opener back.
 */
#include "ui/download/DownloadPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/download/DownloadPanelModel.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Download {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::RemoteContent::EDownloadStatus;

DuderoEntity* DownloadProgressWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The base has to make the element first; from here on its Float changes arrive in
    // OnFloatChanged.
    element->AddOnFloatChangedListener(this);
    return element;
}

void DownloadProgressWidget::OnFloatChanged(DuderoEntity& element) {
    // The image is fetched from its ref at every change. If that gives null, or the element has no
    // Float, the fill stays as it was.
    if (Platform::Ui::Image* image = _image.Get(); image != nullptr && element.hasFloat())
        image->FillAmount(element.float_().Value);
}

DuderoEntity* DownloadPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // An element found under the stored name is reused without going through the base again; an
    // empty name or a failed lookup leads to a full build.
    DuderoEntity* element = _panelName.empty() ? nullptr : DuderoContextExtensions::Find(context, _panelName);
    if (element == nullptr) element = APanelBuilder::BuildHierarchy(context, parent);
    // Every show reads the download again: the window may have been closed through many changes.
    _presenter.Refresh.Fire();
    return element;
}

namespace {

// The widget's element under the panel; a panel asset without it can't show the value.
DuderoEntity& Part(DuderoContext& context, const std::string& panel, const char* name) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, panel + "." + name);
    if (element == nullptr)
        throw Platform::Exception("[DownloadPanel] The panel has no element \"" + panel + "." + name + "\"",
                                  "The download panel's asset must provide it");
    return *element;
}

} // namespace

// Needs the panel's element, since its name is the prefix of each part: for a panel named
// "A.Panel" the timer is looked up as "A.Panel.Timer".
void DownloadPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[DownloadPanel] Views bound before the panel's element exists");
    // Storing the name is what lets the next BuildHierarchy find this element instead of building
    // another.
    _panelName = panel->name().Value;
    DuderoContext* live = &context;
    const std::string name = _panelName;
    using Text = Dudero::Delegate<void(const std::string&)>;
    using Number = Dudero::Delegate<void(const float&)>;
    // Looked up at each change, so an element rebuilt by its panel is the one written.
    _presenter.Icon.Subscribe(
        Text::Of(_presenter.Icon,
                 [live, name](const std::string& icon) { Part(*live, name, "Icon").ReplaceIconId(icon); }),
        false);
    _presenter.Caption.Subscribe(
        Text::Of(_presenter.Caption,
                 [live, name](const std::string& key) { Part(*live, name, "Caption").ReplaceLocalizationKey(key); }),
        false);
    _presenter.Description.Subscribe(Text::Of(_presenter.Description,
                                              [live, name](const std::string& key) {
                                                  Part(*live, name, "Description").ReplaceLocalizationKey(key);
                                              }),
                                     false);
    _presenter.LocalizedSpeed.Subscribe(
        Text::Of(_presenter.LocalizedSpeed,
                 [live, name](const std::string& text) { Part(*live, name, "DownloadSpeed").ReplaceString(text); }),
        false);
    _presenter.DownloadSizeDescription.Subscribe(
        Text::Of(_presenter.DownloadSizeDescription,
                 [live, name](const std::string& text) { Part(*live, name, "DownloadSize").ReplaceString(text); }),
        false);
    _presenter.Time.Subscribe(
        Number::Of(_presenter.Time,
                   [live, name](const float& seconds) { Part(*live, name, "Timer").ReplaceFloat(seconds); }),
        false);
    // Both buttons are resolved while binding, so a missing one throws here, whereas a missing
    // text or icon part throws when its value first changes.
    for (const char* button : {"OkButton", "CloseButton"})
        DuderoContextExtensions::SubscribeOnClick(Part(context, name, button), [this](DuderoEntity&) { Close(); });
    // Only the change to false matters. Refresh can also write false while the panel isn't
    // showing, and Close then does nothing.
    _presenter.IsDownloading.Subscribe(Dudero::Delegate<void(const bool&)>::Of(_presenter.IsDownloading,
                                                                               [this](const bool& downloading) {
                                                                                   if (!downloading) Close();
                                                                               }),
                                       false);
    _presenter.Progress.Subscribe(
        Number::Of(_presenter.Progress,
                   [live, name](const float& progress) { Part(*live, name, "Progress").ReplaceFloat(progress); }),
        false);
}

// Progress has two listeners, the bar bound in BindViews and OnProgress here. OnProgress sets
// Speed, whose listener calls OnSpeed, which produces the text for the "DownloadSpeed" part.
void DownloadPanel::BindModels() {
    _presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Bind<&DownloadPanelModel::OnRefresh>(_model));
    _presenter.Status.Subscribe(Dudero::Delegate<void(const EDownloadStatus&)>::Of(
                                    _model, [this](const EDownloadStatus& status) { _model.OnConnected(status); }),
                                false);
    _presenter.Speed.Subscribe(
        Dudero::Delegate<void(const float&)>::Of(_model, [this](const float& speed) { _model.OnSpeed(speed); }), false);
    _presenter.Progress.Subscribe(Dudero::Delegate<void(const float&)>::Of(
                                      _presenter, [this](const float& progress) { _model.OnProgress(progress); }),
                                  false);
    _presenter.OnStart.Subscribe(Dudero::Delegate<void()>::Bind<&DownloadPanelModel::OnReset>(_model));
}

void DownloadPanel::OnShowBegin() { _presenter.IsActive.Value(true); }

// Cleared when hiding begins, not when it ends, so a tap or a stopped download during the hide
// doesn't ask for a second step back.
void DownloadPanel::OnHideBegin() { _presenter.IsActive.Value(false); }

// BackWindow takes no window to close, so the check on IsActive is what ties the step back to this
// panel. Without it, a download that stops while the popup is closed would send the player back
// from some other window.
void DownloadPanel::Close() {
    if (_presenter.IsActive.Value()) _windowOpener.BackWindow();
}

// Of the three controllers, DownloadPanel is the one that reads the download; the other two come
// from the HUD's common panels.
void DownloadWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    AddController<::Ui::Hud::BackgroundBackPanel>();
    AddController<DownloadPanel>();
}

} // namespace Ui::Download
