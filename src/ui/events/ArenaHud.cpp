/*
 * Fills the result banner through its presenter and switches the hint elements by the shared arena
 * state. The banner changes only when Win, Lose or Disable is called, with amounts read from the
 * arena model at that moment, while the visibility system polls on its own timer.
 */
#include "ui/events/ArenaHud.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/engine/Time.h"
#include "progression/arena/ArenaModel.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/arena/ArenaHudPanel.h"

namespace Ui::Arena {

using Zelk::Extensions::StringExtensions::FormatFrom;

void ArenaHudPanelModel::Win() {
    _presenter.IsActive->Value(true);
    _presenter.Caption.Value(WinCaption);
    _presenter.Icon.Value(_model.GetCurrentBatch().IconWinId);
    _presenter.Description.Value(FormatFrom(_localization.Find(WinDescription).Str(), _model.GetRewardAmount()));
}

void ArenaHudPanelModel::Lose() {
    _presenter.IsActive->Value(true);
    _presenter.Caption.Value(LoseCaption);
    _presenter.Icon.Value(LoseIcon);
    _presenter.Description.Value(FormatFrom(_localization.Find(LoseDescription).Str(), _model.GetPunishmentAmount()));
}

void ArenaHudPanelModel::Disable() { _presenter.IsActive->Value(false); }

ArenaHudVisibilitySystem::ArenaHudVisibilitySystem(const ArenaHudVisibilitySystemNeeds& needs,
                                                   ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// The next time is set before the state check, so a missing state also waits a full period and
// leaves the elements untouched instead of counting as None. A run at 3.00 seconds makes calls
// before 3.10 return at once. Elements not found are skipped, and the flag is written only when it
// differs.
void ArenaHudVisibilitySystem::Execute() {
    const double now = _time.RealtimeSinceStartup();
    if (now < _next) return;
    _next = now + Period;
    if (!_shared.hasArenaState()) return;
    const bool active = _shared.arenaState().Value == Ecs::Shared::EArenaState::None;
    for (const char* name : Elements) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, name);
        if (element != nullptr && element->isActive() != active) element->isActive(active);
    }
}

} // namespace Ui::Arena
