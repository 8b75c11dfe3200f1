#pragma once

// Two reactions to incident changes around a mutant attack.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"

#include <vector>

namespace Ui::MutantAttack {

// When an incident's cooldown ends, an incident still placed at the base leaves it: the next one
// may be placed there afresh. Every kind of incident.
class MutantAttackClearLocationSystem final : public Ecs::AReactiveSystem<IncidentEntity> {
public:
    explicit MutantAttackClearLocationSystem(::Shared::IncidentContextProvider& incidents);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;
};

// A time failure reported as a death. The running game reports it as a loss by time elsewhere, so
// no scene binds this system; it is kept for the day that choice changes.
class MutantAttackFailedReplaceMutantAttackLoseSystem final : public Ecs::AReactiveSystem<IncidentEntity> {
public:
    MutantAttackFailedReplaceMutantAttackLoseSystem(::Shared::IncidentContextProvider& incidents,
                                                    DeferredMessageContext& messages);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    DeferredMessageContext& _messages;
};

} // namespace Ui::MutantAttack
