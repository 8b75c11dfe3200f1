/*
 * Carries out the player's choice after a death by forwarding it to the revive processor, the
 * arena or the mutant attack strategy. The models read the revive type and the punishment from the
 * panel's presenter at the moment of the call, so the presenter must be filled before a choice
 * arrives. TryRevive only asks and reports through its callback; Revive does the work afterwards.
 */
#include "ui/events/DeathModels.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/di/SignalBus.h"
#include "progression/arena/ArenaModel.h"
#include "services/logging/D.h"
#include "startup/scenes/SceneNames.h"
#include "ui/events/ArenaFsm.h"
#include "ui/events/ArenaStates.h"
#include "ui/events/DeathPanelPresenter.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <string>
#include <utility>

namespace Ui::Death {

void RegularDeathModel::TryRevive(ReviveResultDelegate onComplete) {
    _revive.TryRevive(_presenter.ReviveType.Value(), _presenter.CurrentPunishment(), std::move(onComplete));
}

void RegularDeathModel::GiveUp() {
    if (_giveUp.empty()) {
        D::Error("[RegularDeathModel]", "No give-up processor is bound: the give-up does nothing");
        return;
    }
    // Only the first bound processor runs; further ones in the list are ignored.
    _giveUp.front()->GiveUp(_presenter.CurrentPunishment());
}

void RegularDeathModel::Revive() { _revive.DoRevive(); }

// Unlike the other two models, this one ignores the revive type held by the presenter.
void ArenaDeathModel::TryRevive(ReviveResultDelegate onComplete) {
    _revive.TryRevive(ERevive::Paid, _presenter.CurrentPunishment(), std::move(onComplete));
}

// The dying state hears of the death last, once the participants, the player and the penalty have
// been dealt with.
void ArenaDeathModel::GiveUp() {
    _helper.KillAllParticipants();
    _helper.TeleportAndRevivePlayer();
    _arena.PunishForLose();
    _dying.Death();
}

void ArenaDeathModel::Revive() {
    _revive.DoRevive();
    _dying.Revive();
}

// The signal is declared only if nobody has done so yet, and with an optional subscriber, so
// GotoLocation may fire it with no listener.
MutantAttackModel::MutantAttackModel(const MutantAttackModelNeeds& needs) : Keeps(needs) {
    // The travel listener may not be bound where the window shows.
    if (!_signals.IsDeclared<Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
}

void MutantAttackModel::TryRevive(ReviveResultDelegate onComplete) {
    _revive.TryRevive(_presenter.ReviveType.Value(), _presenter.CurrentPunishment(), std::move(onComplete));
}

void MutantAttackModel::Revive() {
    _revive.DoRevive();
    _presenter.CloseWindow.Fire();
}

// Looks the incident up anew on each call, through the id in the presenter's current message. The
// step name only labels the log, so an error tells which choice was being handled.
IncidentEntity* MutantAttackModel::Incident(const char* step) {
    DeferredMessageEntity* message = _presenter.DeferredMessage.Value();
    if (message == nullptr || !message->isEnabled() || !message->hasMutantAttack()) {
        D::Error("[MutantAttackModel]", step, "without a mutant attack message: its incident is skipped");
        return nullptr;
    }
    const Ecs::Incidents::IncidentId& id = message->mutantAttack().IncidentId;
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), id);
    if (incident == nullptr)
        D::Error("[MutantAttackModel]", step, "found no incident", id.Value(), ": its loss is skipped");
    return incident;
}

// Without an incident the strategy is not called, but the caller carries on: OnGiveUp still
// revives the player and travels to the base.
void MutantAttackModel::Lose(Ecs::Incidents::EIncidentResultType type, const char* step) {
    if (IncidentEntity* incident = Incident(step))
        _strategy.OnLose(*incident, type, _presenter.CurrentPunishment().Loses);
}

void MutantAttackModel::GotoLocation(std::string_view location) {
    _signals.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(location))});
}

void MutantAttackModel::BaseDestroyed() { Lose(Ecs::Incidents::EIncidentResultType::Exit, "BaseDestroyed"); }

// The loss is recorded as a Death, whereas BaseDestroyed and OnSurrender record an Exit. It is
// taken before the revive and the travel.
void MutantAttackModel::OnGiveUp() {
    Lose(Ecs::Incidents::EIncidentResultType::Death, "OnGiveUp");
    _revive.ReviveForFree();
    GotoLocation(Ecs::Databases::LocationName::Base);
}

void MutantAttackModel::OnSurrender() {
    Lose(Ecs::Incidents::EIncidentResultType::Exit, "OnSurrender");
    GotoLocation(Ecs::Databases::LocationName::Map);
}

void MutantAttackModel::OnDefence(IncidentEntity& incident) { _strategy.OnDefense(incident); }

void MutantAttackModel::OnWin(IncidentEntity& incident) { _strategy.OnWin(incident); }

} // namespace Ui::Death
