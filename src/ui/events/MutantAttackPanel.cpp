/*
 * Connects the mutant attack window's presenter to its elements and its model. Opening stores the
 * message in the presenter, binding subscribes the elements and the model to the presenter's
 * values, and showing pushes the message's state, which makes the model fill in the rest. Hiding
 * marks the message complete and clears it. Deferred runs through all of this: the model reads the
 * message from it, and the panel's held reference follows it.
 */
#include "ui/events/MutantAttackPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/MutantAttackPanelModel.h"
#include "ui/events/MutantAttackPanelPresenter.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

#include <memory>
#include <utility>
#include <vector>

namespace Ui::MutantAttack {

using Dudero::Delegate;
using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;

// --- Presenter ---

MutantAttackPanelPresenter::~MutantAttackPanelPresenter() { Dispose(); }

// Releases the events and properties that the panel and the model write or subscribe to, so one
// added for them needs its line here too. IsActive, which the panel also writes, is not among
// them.
void MutantAttackPanelPresenter::OnDispose() {
    ClickEventButton.Dispose();
    Initialize.Dispose();
    Deferred.Dispose();
    MutantAttackState.Dispose();
    MainHeader.Dispose();
    MutantsInfoLabel.Dispose();
    StationsDestroyedLabel.Dispose();
    EventButtonLabel.Dispose();
    MainBackgroundIcon.Dispose();
    StationsDestroyedIcon.Dispose();
    StationsDestroyedLabelVisible.Dispose();
    StationsDestroyedIconVisible.Dispose();
    StationsNotDestroyedLabelVisible.Dispose();
    TimerVisible.Dispose();
    AttackFailedVisible.Dispose();
    MainBackgroundVisible.Dispose();
    DefenseBackgroundVisible.Dispose();
    AttackDuration.Dispose();
    MutantsData.Dispose();
    RewardsData.Dispose();
}

// --- Panel ---

MutantAttackPanel::~MutantAttackPanel() { Dispose(); }

// The destructor calls this as well, so it has to stand a second run after an explicit disposal.
void MutantAttackPanel::Dispose() {
    _elements.Dispose();
    _message.Reset();
}

void MutantAttackPanel::AddControllers(MutantAttackWindow::Panels& panels) {
    panels.Add<::Ui::Hud::BackgroundPanel>();
    panels.Add<MutantAttackPanel>();
}

// Only stores the message: nothing is applied until OnShowBegin reads it back. Once the views are
// bound, the write also moves the held reference, through the subscription made in BindViews.
void MutantAttackPanel::Open(DeferredMessageEntity* message) { _presenter.Deferred.Value(message); }

void MutantAttackPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    // The bindings below all start from the panel's own element, so there is nothing to attach
    // them to without it.
    if (panel == nullptr)
        throw Platform::Exception("[MutantAttackPanel] Views bound before the panel's element exists");
    _elements.Bind(context, *panel);

    _elements.OnClick(".EventButton", "[MutantAttackPanel]", [this] { _presenter.ClickEventButton.Fire(); });
    // Ties one presenter property to the element with the given suffix; draw receives that element
    // and the property's value.
    const auto on = [this](auto& property, std::string_view suffix, auto draw) {
        _elements.Draw(*this, property, suffix, draw);
    };
    // Shared drawers for the plain cases: key for the label keys, boolean for the visibility
    // flags.
    const auto key = &Ui::Events::PanelElements::Key;
    const auto boolean = &Ui::Events::PanelElements::Boolean;

    // The list is copied into a shared object, so what the element holds does not change with the
    // property's later values.
    on(_presenter.RewardsData, ".RewardsContainer",
       [](DuderoEntity& element, const std::vector<Dudero::RewardItem>& rewards) {
           element.ReplaceGenericObject(AnyObject::Of(std::make_shared<std::vector<Dudero::RewardItem>>(rewards)));
       });
    on(_presenter.MutantsData, ".MutantsPreview", [](DuderoEntity& element, const Dudero::ItemCounts& mutants) {
        element.ReplaceGenericObject(AnyObject::Of(std::make_shared<Dudero::ItemCounts>(mutants)));
    });
    on(_presenter.MainHeader, ".MainHeader", key);
    on(_presenter.MutantsInfoLabel, ".MutantsInfoLabel", key);
    on(_presenter.StationsDestroyedLabel, ".StationsDestroyedLabel", key);
    on(_presenter.EventButtonLabel, ".EventButtonLabel", key);
    on(_presenter.StationsDestroyedIcon, ".StationsDestroyedIcon",
       [](DuderoEntity& element, const Ui::IconSprite& sprite) { element.ReplaceIcon(sprite); });
    // The background travels as an icon id, whereas the stations icon above arrives as a sprite
    // the model has already looked up.
    on(_presenter.MainBackgroundIcon, ".MainBackground",
       [](DuderoEntity& element, const std::string& icon) { element.ReplaceIconId(icon); });
    on(_presenter.StationsNotDestroyedLabelVisible, ".StationsNotDestroyedLabel", boolean);
    on(_presenter.StationsDestroyedLabelVisible, ".StationsDestroyedLabelVisible", boolean);
    on(_presenter.StationsDestroyedIconVisible, ".StationsDestroyedIconVisible", boolean);
    on(_presenter.TimerVisible, ".TimerVisibleWidget", boolean);
    // The value is the attack's end time, taken from the incident's timestamp, not a remaining
    // span. The model writes it only in the Defense state.
    on(_presenter.AttackDuration, ".TimerWidget",
       [](DuderoEntity& element, double end) { element.ReplaceTimer(end, 0.0, false); });
    on(_presenter.AttackFailedVisible, ".AttackFailedVisible", boolean);
    on(_presenter.MainBackgroundVisible, ".MainBackgroundVisible", boolean);
    on(_presenter.DefenseBackgroundVisible, ".DefenseBackgroundVisible", boolean);

    // Later messages replace the held reference, and the null written on hiding clears it.
    _presenter.Deferred.Subscribe(Delegate<void(DeferredMessageEntity* const&)>::Of(
                                      *this, [this](DeferredMessageEntity* message) { _message.Reset(message); }),
                                  false);
    // The first opening hands the message before the views are bound.
    _message.Reset(_presenter.Deferred.Value());
}

// The state written and the Initialize fired in OnShowBegin reach the model only through these
// subscriptions, so they must exist before the panel is shown.
void MutantAttackPanel::BindModels() {
    _presenter.MutantAttackState.Subscribe(
        Delegate<void(const Ecs::Incidents::EMutantAttackState&)>::Of(
            *this, [this](Ecs::Incidents::EMutantAttackState state) { _model.OnChangeState(state); }),
        false);
    _presenter.ClickEventButton.Subscribe(
        Delegate<void()>::Bind<&MutantAttackPanelModel::OnEventButtonClicked>(_model));
    _presenter.Initialize.Subscribe(Delegate<void()>::Bind<&MutantAttackPanelModel::OnInitialize>(_model));
}

void MutantAttackPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    DeferredMessageEntity* message = _presenter.Deferred.Value();
    // A message that is no longer enabled is treated like none. IsActive is not raised on this
    // path.
    if (message == nullptr || !message->isEnabled() || !message->hasMutantAttack()) {
        // Nothing to apply: the window only closes again.
        D::Error("[MutantAttackPanel]", "Shown without a mutant attack message");
        return;
    }
    // The state goes first because OnInitialize reads it back from the presenter to choose the
    // mutants to list and the handler to call. For a Defense message the model sets labels and
    // timer here, then rewards and mutants on Initialize.
    _presenter.MutantAttackState.Value(message->mutantAttack().State);
    _presenter.Initialize.Fire();
    // Raised last, so the panel turns active with its values already written.
    _presenter.IsActive->Value(true);
}

void MutantAttackPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive->Value(false);
    // Completion has to come before Deferred is cleared, because clearing also drops the reference
    // that keeps the message valid. A message already disabled is not marked.
    if (DeferredMessageEntity* message = _presenter.Deferred.Value(); message != nullptr && message->isEnabled())
        message->isComplete(true);
    _presenter.Deferred.Value(nullptr);
}

} // namespace Ui::MutantAttack
