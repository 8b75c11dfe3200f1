#pragma once

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/hud/feed/PlayerStatusListeners.h"

#include <cstdint>
#include <vector>

namespace Ui::Hud {

// What LevelUpSystem keeps.
struct LevelUpSystemNeeds {
    std::vector<ILevelUpListener*> _listeners;
};

// Tells the level-up listeners when the player's character sheet comes with a new level. The first
// sheet seen in the scene is only the starting point, and a jump of several levels is one call with
// the final level.
class LevelUpSystem final : public Ecs::AReactiveSystem<UmpireEntity>, private Platform::Di::Keeps<LevelUpSystemNeeds> {
public:
    LevelUpSystem(const LevelUpSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    std::int32_t _lastLevel = -1;
};

} // namespace Ui::Hud
