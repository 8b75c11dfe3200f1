#pragma once

#include "ecs/Map/MapContext.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"

namespace Ecs::Maps {

// What HidePlayerPointMutantAttackAtBaseSystem keeps.
struct HidePlayerPointMutantAttackAtBaseSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    MapContext& _scene;
};

// Each frame: while the player is at the base, the player's point on the map shows only when no
// incident (a mutant attack) is under way there; anywhere else it shows.
class HidePlayerPointMutantAttackAtBaseSystem final
    : public ::Ecs::AExecuteSystem,
      private Platform::Di::Keeps<HidePlayerPointMutantAttackAtBaseSystemNeeds> {
public:
    static constexpr const char* BaseLocation = "Location.Base";

    using Keeps::Keeps;
    void Execute() override;
};

} // namespace Ecs::Maps
