#pragma once

#include <cstdint>

namespace Ecs::Incidents {

// The two windows a mutant attack's result opens through the deferred queue. They only name the
// window types here; their screens come with the death screen and the mutant attack screen.
class DeadWindow final {};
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
