#pragma once

#include "progression/incidents/DeadWindow.h"
#include "progression/incidents/MutantAttackWindow.h"

#include <cstdint>

namespace Ecs::Incidents {

// The two windows a mutant attack's result opens through the deferred queue: the death window for a
// lost attack, the mutant attack window for its defence and its win.
using ::Ui::Death::DeadWindow;
using ::Ui::MutantAttack::MutantAttackWindow;

// What the convoy window shows: the start of the escort or its reward.
enum class EConvoyPanelUiState : std::int32_t {
    Start = 0,
    Reward = 1,
};

// The convoy window, opened with its panel state and the escort. It only names the window type
// here; its screen comes with the convoy screens.
class ConvoyWindow final {};

} // namespace Ecs::Incidents
