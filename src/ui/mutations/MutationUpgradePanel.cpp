/*
 * Runs the screen that upgrades one mutation, drawing it through the MutationDescriptionPanel it
 * is given. Open stores the branch and mutation, BindViews checks the view and subscribes to the
 * presenter, and showing or hiding the screen takes or releases the description. A purchase does
 * not redraw by itself: the new level is drawn when the presenter's update event arrives. Open has
 * to come before the screen is shown, as it does not redraw.
 */
#include "ui/mutations/MutationUpgradePanel.h"

#include "character/rules/mutations/MutationUpgradePanelPresenter.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/mutations/MutationDescriptionViews.h"

namespace Ui::Mutations {

MutationUpgradePanel::MutationUpgradePanel(const MutationUpgradePanelNeeds& needs) : Keeps(needs) {
    // Lock needs its entry although the action is empty, because MutationDescriptionPanel::Refresh
    // throws when the state it draws has none.
    _actions = {
        {EMutationState::Available, [this] { Upgrade(); }},
        {EMutationState::Full, [this] { _windowOpener.BackWindow(); }},
        {EMutationState::Lock, MutationAction()},
    };
}

MutationUpgradePanel::~MutationUpgradePanel() { Dispose(); }

// May run twice, once by an explicit call and again from the destructor; _subscribed keeps the
// second run from unsubscribing again.
void MutationUpgradePanel::Dispose() {
    _actions.clear();
    if (_subscribed) _presenter.OnUpdate().Unsubscribe(_update);
    _subscribed = false;
}

void MutationUpgradePanel::Open(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) {
    _branch = branch;
    _mutation = mutation;
}

void MutationUpgradePanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    if (GetView<MutationUpgradePanelView>() == nullptr)
        throw Platform::Exception("[MutationUpgradePanel] The panel's view is no upgrade view",
                                  "Its asset must carry a MutationUpgradePanelView");
    // Binding again keeps the first subscription, so the single token in _update is enough for
    // Dispose.
    if (!_subscribed) {
        _update = _presenter.OnUpdate().Subscribe([this] { OnUpdate(); });
        _subscribed = true;
    }
}

void MutationUpgradePanel::Refresh() {
    MutationUpgradePanelView* view = GetView<MutationUpgradePanelView>();
    MutationDescriptionBehaviour* description = view != nullptr ? view->Description.Get() : nullptr;
    if (description == nullptr) return;
    // Set on every show, since the other mutation screen may have taken the description panel in
    // the meantime.
    _description.SetView(*description);
    std::optional<Ecs::Umpire::MutationId> mutation;
    // An empty id means that no mutation was chosen; the description then hides its containers.
    if (!_mutation.Value().empty()) mutation = _mutation;
    _description.Refresh(_branch, mutation, _actions);
}

void MutationUpgradePanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    Refresh();
}

void MutationUpgradePanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _description.Unset();
}

void MutationUpgradePanel::Upgrade() {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || _mutation.Value().empty()) return;
    // The result is ignored here, as the redraw comes through OnUpdate.
    _upgrade.Upgrade(*player, _mutation, [](Trade::EPurchaseResult, const Ecs::Shared::MutationElement&) {});
}

void MutationUpgradePanel::OnUpdate() {
    MutationUpgradePanelView* view = GetView<MutationUpgradePanelView>();
    // A hidden screen must not draw: the description panel may by then hold the other screen's
    // view, and this mutation would be written into it.
    if (view == nullptr || !IsVisible() || !view->Owner().ActiveInHierarchy() || !view->Enabled()) return;
    MutationDescriptionBehaviour* description = view->Description.Get();
    if (description == nullptr) return;
    std::optional<Ecs::Umpire::MutationId> mutation;
    if (!_mutation.Value().empty()) mutation = _mutation;
    _description.Refresh(_branch, mutation, _actions);
}

} // namespace Ui::Mutations
