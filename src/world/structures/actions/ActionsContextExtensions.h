#pragma once

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/keys/EActionVisibility.h"

#include <string_view>

namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Structures {

// What NavmeshSnap keeps.
struct NavmeshSnapNeeds {
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

// Puts a point on the walkable mesh of the location being played (unchanged without one).
class NavmeshSnap : private Platform::Di::Keeps<NavmeshSnapNeeds> {
public:
    using Keeps::Keeps;
    Platform::Vector3 operator()(const Platform::Vector3& point) const;
};

// Making, placing and hiding action entities.
class ActionsContextExtensions {
public:
    // An action of the entry, hidden by Room until its room is in play: its verb, timing, prices,
    // animations, tool and the operate bits of its structure.
    static ActionsEntity& CreateAction(ActionsContext& context, const ActionEntry& entry,
                                       const StructureActionType& type);
    // The same for a creature's verb: no Interruptible, its operate bits on the creature.
    static ActionsEntity& CreateAction(ActionsContext& context, const ActionEntry& entry, const GameActionType& type);
    // On the structure: named "{structure}{suffix}#{verb}", with the structure's parent, radius,
    // side, action radius (when above 0), radar icon and flags.
    static ActionsEntity& CreateAction(ActionsContext& context, const StructureEntity& structure,
                                       const ActionEntry& entry, const StructureActionType& type,
                                       std::string_view suffix);
    // On the structure, placed.
    static ActionsEntity& CreateActionWithOffset(ActionsContext& context, const StructureEntity& structure,
                                                 const ActionEntry& entry, const StructureActionType& type,
                                                 const NavmeshSnap& snap);
    // On the creature, named "{creature}#{verb}", placed; a character offers it within 2 units.
    static ActionsEntity& CreateActionWithOffset(ActionsContext& context, const GameEntity& creature,
                                                 const ActionEntry& entry, const GameActionType& type);

    // A character is offered the action while its visibility shows it; one without visibility always is.
    static bool IsOffered(const ActionsEntity& action);

    // The action's visibility with the bit set (on) or cleared; always a replacement, so its watchers
    // run. An action without visibility starts from none.
    static void SetVisibilityForce(ActionsEntity& action, bool on, EActionVisibility bit);

    // A structure's action stands at the structure's offset point (on the walkable mesh unless the
    // structure has an action radius), faces the structure's angle plus its rotation offset, and
    // shows its icon at the icon offset (2.5 up without one).
    static ActionsEntity& RecalculatePosition(ActionsEntity& action, const StructureEntity& structure,
                                              const NavmeshSnap& snap);
    // An action on a creature stands at the creature, its icon 2.5 above it plus the creature's icon
    // offset (none when it has none).
    static ActionsEntity& RecalculatePosition(ActionsEntity& action, const GameEntity& creature);
    // Adds the place; the action has none yet.
    static ActionsEntity& SetPosition(ActionsEntity& action, const Platform::Vector3& position, float angle);
};

} // namespace Ecs::Structures
