#pragma once

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/keys/Ecs/Structures/EActionVisibility.h"

namespace Ecs::Structures {

// Making and placing action entities; the action factories complete it.
class ActionsContextExtensions {
public:
    // The action's visibility with the bit set (on) or cleared; always a replacement, so its watchers
    // run. An action without visibility starts from none.
    static void SetVisibilityForce(ActionsEntity& action, bool on, EActionVisibility bit);

    // An action on a creature stands at the creature, its icon 2.5 above it plus the creature's icon
    // offset (none when it has none).
    static void RecalculatePosition(ActionsEntity& action, GameEntity& creature);
};

} // namespace Ecs::Structures
