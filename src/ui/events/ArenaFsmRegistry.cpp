// The arena fight's state machine: the system, its ten states and their helper, bound only in the
// arena location's composition.

#include "platform/di/catalog/Registration.h"
#include "ui/events/ArenaFsm.h"
#include "ui/events/ArenaStates.h"

namespace Registries {

void RegisterArenaFsm(Composition::Registry& registry) {
    registry.Add<Ui::Arena::ArenaFsmSystem>("ArenaFsmSystem");
    registry.Add<Ui::Arena::ArenaFsmHelper>("ArenaFsmHelper");
    registry.Add<Ui::Arena::NoneArenaState>("NoneArenaState");
    registry.Add<Ui::Arena::WaitForPlayerArenaState>("WaitForPlayerArenaState");
    registry.Add<Ui::Arena::WaitForTimerArenaState>("WaitForTimerArenaState");
    registry.Add<Ui::Arena::BattleArenaState>("BattleArenaState");
    registry.Add<Ui::Arena::NextWaveArenaState>("NextWaveArenaState");
    registry.Add<Ui::Arena::WinArenaState>("WinArenaState");
    registry.Add<Ui::Arena::DyingArenaState>("DyingArenaState");
    registry.Add<Ui::Arena::LoseArenaState>("LoseArenaState");
    registry.Add<Ui::Arena::SurrenderArenaState>("SurrenderArenaState");
    registry.Add<Ui::Arena::DeathOnLoadArenaState>("DeathOnLoadArenaState");
}

} // namespace Registries
