#pragma once

#include "progression/incidents/ConvoyWindow.h"
#include "progression/incidents/DeadWindow.h"
#include "progression/incidents/MutantAttackWindow.h"

namespace Ecs::Incidents {

// The two windows a mutant attack's result opens through the deferred queue: the death window for a
// lost attack, the mutant attack window for its defence and its win.
using ::Ui::Death::DeadWindow;
using ::Ui::MutantAttack::MutantAttackWindow;
// The window the convoy's quest giver opens with its panel state and the escort.
using ::Ui::Convoy::ConvoyWindow;

} // namespace Ecs::Incidents
