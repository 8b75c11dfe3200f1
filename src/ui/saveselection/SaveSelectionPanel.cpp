/*
 * Wires the save selection window's view, presenter and model together. A click fires a presenter
 * event, whose subscriber starts the matching task in the model; a cloud entry goes from Open into
 * the presenter's Data and from there to the model's OnActivate. BuildHierarchy runs Initialize
 * before it creates the element, so the view must be loaded by then.
 */
#include "ui/saveselection/SaveSelectionPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/core/Exception.h"
#include "ui/saveselection/SaveSelectionPanelModel.h"
#include "ui/saveselection/SaveSelectionPanelPresenter.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

namespace Ui::SaveSelectionUi {

using Zelk::ServerSave::OutputDataFromServer;

SaveSelectionPanel::SaveSelectionPanel(const SaveSelectionPanelNeeds& needs) : Keeps(needs) {}

SaveSelectionPanel::~SaveSelectionPanel() { Dispose(); }

SaveSelectionPanelView& SaveSelectionPanel::View() const {
    auto* view = GetView<SaveSelectionPanelView>();
    // Callers use the returned reference unchecked, so a missing or differently typed view has to
    // stop here.
    if (view == nullptr) {
        throw Platform::Exception("[SaveSelectionPanel] The panel's view is not a loaded SaveSelectionPanelView",
                                  "Load the panel first, from an asset whose view is a SaveSelectionPanelView");
    }
    return *view;
}

DuderoEntity* SaveSelectionPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated call returns the element already made and never reaches Initialize, which would
    // subscribe the buttons again.
    if (DuderoEntity* built = UiElement()) return built;
    Initialize();
    return CreateOwnElement(context, parent, &View().GetTransform());
}

void SaveSelectionPanel::Initialize() {
    BuildView();
    BuildModel();
    // The cards must be in the presenter before Data fires: the model looks them up there and
    // skips one it can't find.
    OnData();
    if (_presenter.Data.Value().has_value()) _presenter.Data.Fire();
}

void SaveSelectionPanel::BuildView() {
    SaveSelectionPanelView& view = View();
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    SaveSelectionPanelPresenter& presenter = _presenter;
    if (Platform::Ui::Button* button = view.OverwriteButton.Get())
        OnClickSubscribeDisposable(*button, [&presenter] { presenter.Overwrite.Fire(); }).AddTo(_subscriptions);
    if (Platform::Ui::Button* button = view.RestoreButton.Get())
        OnClickSubscribeDisposable(*button, [&presenter] { presenter.Restore.Fire(); }).AddTo(_subscriptions);
}

void SaveSelectionPanel::BuildModel() {
    // Without this guard a second Initialize would subscribe twice, and one click would start the
    // same choice two times.
    if (_modelBound) return;
    SaveSelectionPanelModel& model = _model;
    _presenter.Overwrite.Subscribe(
        Dudero::Delegate<void()>::Of(*this, [&model] { model.StartChoice(model.OnLocalSaveSelected()); }));
    _presenter.Restore.Subscribe(
        Dudero::Delegate<void()>::Of(*this, [&model] { model.StartChoice(model.OnRestoreServerSave()); }));
    _presenter.Data.Subscribe(
        Dudero::Delegate<void(const std::optional<OutputDataFromServer>&)>::Of(
            *this, [this](const std::optional<OutputDataFromServer>& data) { OnDataChanged(data); }),
        false);
    _modelBound = true;
}

void SaveSelectionPanel::OnDataChanged(const std::optional<OutputDataFromServer>& data) {
    // An empty value is ignored, so the cards and the model's entry stay as they were.
    if (data.has_value()) _model.OnActivate(*data);
}

void SaveSelectionPanel::OnData() {
    SaveSelectionPanelView& view = View();
    _presenter.ServerSaveUi.Value(view.ServerSave);
    _presenter.LocalSaveUi.Value(view.LocalSave);
}

// Before Initialize there is no subscriber yet: the entry waits in Data until Initialize fires it.
void SaveSelectionPanel::Open(const OutputDataFromServer& data) { _presenter.Data.Value(data); }

// The model's subscriptions go with the presenter, which the scene disposes too.
void SaveSelectionPanel::Dispose() { _subscriptions.Dispose(); }

// The window keeps its controllers; the builder is not needed here.
void SaveSelectionPanelWindow::AddControllers() { (void)AddController<SaveSelectionPanel>(); }

void SaveSelectionPanelWindow::Open(const OutputDataFromServer& data) { _panel.Open(data); }

} // namespace Ui::SaveSelectionUi
