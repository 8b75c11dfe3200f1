#pragma once

// What the death window asks of the give-up and of the mutant attack, whose own classes come with
// them. Until they land: the give-up's two interfaces (the models ask for a list, so a scene that
// binds none still builds its window, and a give-up there is logged as missing), and a least
// mutant-attack strategy that logs the outcome it was asked for.

#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EIncidentResultType.h"
#include "ui/revive/GiveUpPunishment.h"

#include <cstdint>
#include <vector>

namespace Ui::Death {

enum class EPunishmentType : std::int32_t {
    Regular = 0,
    Arena = 1,
    MutantAttack = 2,
};

// The punishment of a situation, collected anew at every call.
class IGiveUpPunishmentProvider {
public:
    virtual ~IGiveUpPunishmentProvider() = default;
    virtual Dead::GiveUpPunishment Get(EPunishmentType type) = 0;
};

// Carries out the regular give-up.
class IGiveUpProcessor {
public:
    virtual ~IGiveUpProcessor() = default;
    virtual void GiveUp(const Dead::GiveUpPunishment& punishment) = 0;
};

} // namespace Ui::Death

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
