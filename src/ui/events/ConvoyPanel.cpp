/*
 * Shows one escort's task and passes clicks on it to the model. Open keeps the UI state and the
 * escort's id, not its pointer, and the entity is looked up again at each showing and each click,
 * so one that has gone is found as null. OnShowBegin puts state and escort in the presenter and
 * fires OnInitialize for the model; what is then written to the presenter's properties is drawn by
 * the bindings made in BindViews. The panel also adds the window's other panels and keeps the top
 * label for SetTitle.
 */
#include "ui/events/ConvoyPanel.h"

#include "core/time/Clock.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/ConvoyPanelModel.h"
#include "ui/events/EventPanelElements.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

#include <memory>
#include <utility>

namespace Ui::Convoy {

using Dudero::Delegate;
using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Incidents::EConvoyPanelUiState;

// --- Presenter ---

ConvoyPanelPresenter::~ConvoyPanelPresenter() { Dispose(); }

void ConvoyPanelPresenter::OnDispose() {
    State.Dispose();
    OnClickEventButton.Dispose();
    OnInitialize.Dispose();
    Incident.Dispose();
    Icon.Dispose();
    Message.Dispose();
    CatchWho.Dispose();
    ButtonName.Dispose();
    NeedCatchCount.Dispose();
    MutantsCount.Dispose();
    Time.Dispose();
    Parent.Dispose();
    RewardsData.Dispose();
    TasksContainer.Dispose();
}

// --- Panel ---

ConvoyPanel::~ConvoyPanel() { Dispose(); }

// Dropping the id as well makes ShownIncident return null from here on.
void ConvoyPanel::Dispose() {
    _elements.Dispose();
    _incident.reset();
}

// The panel registers itself among the others. SetTitle depends on this having run: until then
// _topLabel is unset and a title is ignored.
void ConvoyPanel::AddControllers(ConvoyWindow::Panels& panels) {
    panels.Add<::Ui::Store::OrganizerBackgroundPanel>();
    panels.Add<ConvoyPanel>();
    panels.Add<::Ui::Hud::TopBorderPanel>();
    _topLabel = &panels.Add<::Ui::Hud::TopLabelPanel>();
    panels.Add<::Ui::Hud::CurrencyPanel>();
    panels.Add<::Ui::Hud::StorageButtonPanel>();
    panels.Add<::Ui::Organizers::BackButtonPanel>();
}

void ConvoyPanel::SetTitle(const std::string& icon, const std::string& key) {
    if (_topLabel != nullptr) _topLabel->Set(icon, key);
}

void ConvoyPanel::Open(EConvoyPanelUiState state, IncidentEntity* incident) {
    _state = state;
    // Reset before the checks, so an opening with no escort, or one without an id, cannot show the
    // escort of the opening before.
    _incident.reset();
    if (incident == nullptr) return;
    if (!incident->hasIncidentId()) {
        D::Error(LogTag, "Opened with an escort that has no id: the window shows no task");
        return;
    }
    _incident = incident->incidentId().Id;
}

// Null stands for three cases alike: no id kept, no entity with that id, and an entity found but
// no longer enabled. Callers need only the one check.
IncidentEntity* ConvoyPanel::ShownIncident() const {
    if (!_incident.has_value()) return nullptr;
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), *_incident);
    return incident != nullptr && incident->isEnabled() ? incident : nullptr;
}

void ConvoyPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ConvoyPanel] Views bound before the panel's element exists");
    // The clicks and drawings below work on the context and panel handed over here, so this has to
    // come first.
    _elements.Bind(context, *panel);

    _elements.OnClick(".EventButton", LogTag, [this] {
        // The escort is looked up again: one gone since the opening reaches the model as none.
        _presenter.Incident.Value(ShownIncident());
        _presenter.OnClickEventButton.Fire();
    });
    const auto label = [](DuderoEntity& element, const std::string& value) { element.ReplaceLabel(value); };
    const auto number = [](DuderoEntity& element, std::int32_t value) { element.ReplaceLabel(std::to_string(value)); };
    _elements.Draw(*this, _presenter.Icon, ".CharacterIcon",
                   [](DuderoEntity& element, const std::string& icon) { element.ReplaceIconId(icon); });
    _elements.Draw(*this, _presenter.Message, ".CharacterMessage", &Ui::Events::PanelElements::Key);
    _elements.Draw(*this, _presenter.CatchWho, ".CatchWho", label);
    _elements.Draw(*this, _presenter.NeedCatchCount, ".CatchCount", number);
    _elements.Draw(*this, _presenter.MutantsCount, ".MutantsCount", number);
    _elements.Draw(*this, _presenter.ButtonName, ".ButtonLabel", &Ui::Events::PanelElements::Key);
    _elements.Draw(*this, _presenter.RewardsData, ".RewardsContainer",
                   [](DuderoEntity& element, const std::vector<Dudero::RewardItem>& rewards) {
                       // The element gets its own shared copy of the list, so it does not depend
                       // on the property's vector staying unchanged.
                       element.ReplaceGenericObject(
                           AnyObject::Of(std::make_shared<std::vector<Dudero::RewardItem>>(rewards)));
                   });
    _elements.Draw(*this, _presenter.Time, ".TimerPopup", [this](DuderoEntity& element, std::int32_t seconds) {
        // The timer is stored as a start and a length: a Time of 90 set at timestamp 1000 gives
        // 1000 and 90. Each write to Time therefore restarts the timer from the present moment.
        element.ReplaceTimer(_clock.RealtimeTimestamp(), static_cast<double>(seconds), false);
    });

    // Handed over while binding because both belong to the built element, not to an escort.
    // TasksContainer is null when the panel has no view of the expected type.
    _presenter.Parent.Value(panel);
    const auto* view = GetView<ConvoyPanelView>();
    _presenter.TasksContainer.Value(view != nullptr ? view->TasksContainer() : nullptr);
}

void ConvoyPanel::BindModels() {
    _presenter.OnClickEventButton.Subscribe(Delegate<void()>::Bind<&ConvoyPanelModel::OnClickEventButton>(_model));
    _presenter.OnInitialize.Subscribe(Delegate<void()>::Bind<&ConvoyPanelModel::OnInitialize>(_model));
}

void ConvoyPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    IncidentEntity* incident = ShownIncident();
    if (incident == nullptr) {
        // The escort is gone (or none was given): the window shows no task.
        if (_incident.has_value()) D::Error(LogTag, "The escort \"" + _incident->Value() + "\" is gone");
        // With the id dropped, a click on the event button also passes null to the model. The
        // return leaves OnInitialize unfired and IsActive untouched.
        _incident.reset();
        return;
    }
    // OnInitialize carries no arguments, so state and escort must be in the presenter before it
    // fires. IsActive comes last, once the model has had its turn.
    _presenter.State.Value(_state);
    _presenter.Incident.Value(incident);
    _presenter.OnInitialize.Fire();
    _presenter.IsActive->Value(true);
}

// The state and the id are kept, so showing the panel again without a new Open looks up the same
// escort.
void ConvoyPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive->Value(false);
}

} // namespace Ui::Convoy
