#pragma once

// The texts of the mutant attack window per state: its header, the attackers' and the stations'
// captions and the button's label (localization keys).

#include "platform/di/Injection.h"
#include "progression/incidents/keys/EMutantAttackState.h"

#include <map>
#include <string>

namespace Ui::MutantAttack {

struct MutantAttackUiLabelKeys {
    std::string MainHeader;
    std::string MutantsHeader;
    std::string StationsHeader;
    std::string EventButtonLabel;
};

// The rows of the states the window shows; Skip has none.
class MutantAttackUiLabelKeysContainer final {
public:
    using Injection = Platform::Di::Interfaces<>;

    MutantAttackUiLabelKeysContainer();

    // Throws "No labelKeys for '{0}'" with the state's name for a state without a row.
    const MutantAttackUiLabelKeys& GetHeaders(Ecs::Incidents::EMutantAttackState state) const;

private:
    std::map<Ecs::Incidents::EMutantAttackState, MutantAttackUiLabelKeys> _keys;
};

// The state's name as the game writes it ("Defense", "Lose", "Win", "Skip"), else its number.
std::string MutantAttackStateName(Ecs::Incidents::EMutantAttackState state);

} // namespace Ui::MutantAttack
