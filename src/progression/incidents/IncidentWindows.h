#pragma once

namespace Ecs::Incidents {

// The two windows a mutant attack's result opens through the deferred queue. They only name the
// window types here; their screens come with the death screen and the mutant attack screen.
class DeadWindow final {};
class MutantAttackWindow final {};

} // namespace Ecs::Incidents
