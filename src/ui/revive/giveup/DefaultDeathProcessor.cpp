/*
 * Turns the player's death into one deferred message. Death reads the current incident first: a
 * mutant attack with an id is queued as lost, and every other case goes to EnqueueDead, which
 * queues a Dead message with the killer and the window type on it.
 */
#include "ui/revive/giveup/DefaultDeathProcessor.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

namespace Ui::Death {

void DefaultDeathProcessor::Death(const std::string& killer) {
    IncidentEntity* incident = _incidents.Context().currentIncidentEntity();
    if (incident != nullptr && incident->hasIncidentType() &&
        incident->incidentType().Type == Ecs::Incidents::EIncidentType::MutantAttack) {
        // The return after queuing keeps the two outcomes exclusive, so a lost attack does not
        // queue a Dead message as well. The killer's name is not passed on here.
        if (incident->hasIncidentId()) {
            D::Log(IncidentTag);
            Ecs::Incidents::IncidentContextExtensions::EnqueueMutantAttack(
                _messages, incident->incidentId().Id, Ecs::Incidents::EMutantAttackState::Lose,
                Ecs::Incidents::EMutantAttackFailedDue::Death);
            return;
        }
        // Without its id the attack's window could not name it: the plain death window still
        // lets the player revive or give up.
        D::Error(IncidentTag, "The current mutant attack has no id");
    }
    EnqueueDead(killer);
}

void DefaultDeathProcessor::EnqueueDead(const std::string& killer) {
    DeferredMessageEntity* message = nullptr;
    // The killer and window type are added only to a message made by this call. When one already
    // waits or shows, it keeps its first killer.
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _messages, Ecs::DeferredMessage::EDeferredMessageType::Dead, message, true))
        return;
    message->AddKiller(killer);
    message->AddWindowType(::Ui::WindowTypeKey::Of<Ecs::Incidents::DeadWindow>());
    message->isSelfSufficient(true);
}

} // namespace Ui::Death
