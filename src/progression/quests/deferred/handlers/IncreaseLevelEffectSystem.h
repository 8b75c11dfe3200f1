#pragma once

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Umpire {

// What IncreaseLevelEffectSystem keeps.
struct IncreaseLevelEffectSystemNeeds {
    DeferredMessageContext& _messages;
};

// Queues the level-up cue when experience reaches the sheet's maximum, before the level is raised
// and the maximum taken off. One cue waits at a time: a second level while it waits adds none.
class IncreaseLevelEffectSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                        private Platform::Di::Keeps<IncreaseLevelEffectSystemNeeds> {
public:
    IncreaseLevelEffectSystem(const IncreaseLevelEffectSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasExperience() && entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
