#pragma once

#include "character/auras/Penalties.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <memory>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Ecs::Combat {
class AttackHelper;
}

namespace Ecs::Umpire {

class IAura;
class IBuffFactory;

// What PenaltySystem keeps.
struct PenaltySystemNeeds {
    UmpireContext& _umpire;
    ::Ecs::Combat::AttackHelper& _attacks;
    IPenalties& _penalties;
    IBuffFactory& _buffs;
    ::Ecs::IClock& _clock;
};

// Each frame, for every character with an aura list, starts the penalties whose conditions have
// begun to hold (one aura per effect, queued) and ends those whose conditions no longer hold (every
// active aura of the penalty's id, queued for removal).
class PenaltySystem final : public ::Ecs::AExecuteSystem, private Platform::Di::Keeps<PenaltySystemNeeds> {
public:
    explicit PenaltySystem(const PenaltySystemNeeds& needs);

    void Execute() override;

private:
    void Start(UmpireEntity& entity, const PenaltiesTypes::Entry& penalty);
    void End(UmpireEntity& entity, const PenaltiesTypes::Entry& penalty);

    Platform::Ecs::Group<UmpireEntity>& _group;
    // Reused every frame.
    std::vector<UmpireEntity*> _entities;
    std::vector<std::shared_ptr<IAura>> _auras;
};

} // namespace Ecs::Umpire
