#pragma once

// What the death window asks of the mutant attack, whose own classes come with it. Until they land:
// a least mutant-attack strategy that logs the outcome it was asked for.

#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EIncidentResultType.h"
#include "ui/revive/GiveUpPunishment.h"

#include <vector>

namespace Ui::MutantAttack {

// The three outcomes of a mutant attack that the screens trigger. Least stand-in: logs each.
class MutantAttackPanelStrategy {
public:
    using Injection = Platform::Di::Interfaces<>;

    virtual ~MutantAttackPanelStrategy() = default;
    virtual void OnDefense(IncidentEntity& incident);
    virtual void OnWin(IncidentEntity& incident);
    virtual void OnLose(IncidentEntity& incident, Ecs::Incidents::EIncidentResultType loseType,
                        const std::vector<::Blueprints::Ingredient>& loses);
};

} // namespace Ui::MutantAttack
