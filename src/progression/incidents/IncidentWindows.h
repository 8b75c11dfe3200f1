#pragma once

#include "progression/incidents/DeadWindow.h"

#include <cstdint>

namespace Ecs::Incidents {

// The two windows a mutant attack's result opens through the deferred queue: the death window, and
// the mutant attack window, which only names the window type here; its screen comes with the
// mutant attack screen.
using ::Ui::Death::DeadWindow;
class MutantAttackWindow final {};

// What the convoy window shows: the start of the escort or its reward.
enum class EConvoyPanelUiState : std::int32_t {
    Start = 0,
    Reward = 1,
};

// The convoy window, opened with its panel state and the escort. It only names the window type
// here; its screen comes with the convoy screens.
class ConvoyWindow final {};

} // namespace Ecs::Incidents
