#pragma once

// What the Base chapter's loot, search and reserve steps ask of a structure and its action, and the
// arrow they keep on one. A structure or action that is missing answers no to every question.

#include "core/strategies/OperateFlags.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/families/GoingGuidance.h"

#include <cstdint>

namespace Ecs::Tutorial::Base {

// Operate carries Used, alone or among other flags.
inline bool IsUsed(const StructureEntity* structure) {
    if (structure == nullptr || !structure->hasOperate()) return false;
    const auto flags = static_cast<std::int32_t>(structure->operate().Type);
    return (flags & static_cast<std::int32_t>(Structures::EStructureOperate::Used)) != 0;
}

// Operate is exactly Used.
inline bool IsUsedExactly(const StructureEntity* structure) {
    return structure != nullptr && structure->hasOperate() &&
           structure->operate().Type == Structures::EStructureOperate::Used;
}

inline bool IsSignalled(const StructureEntity* structure) {
    return structure != nullptr && structure->hasSignal() && structure->signal().IsActive();
}

inline bool IsOnScreen(const ActionsEntity* action) { return action != nullptr && action->hasOnScreen(); }

// Visible (an action without the mark is) and on screen.
inline bool IsShownOnScreen(const ActionsEntity* action) {
    return IsOnScreen(action) && (!action->hasActionVisibility() || action->actionVisibility().IsVisible());
}

// The arrow aimed at the entity unless it already stands there; a missing entity sets none.
template <typename TEntity>
void KeepArrowOn(DuderoContext& dudero, TEntity* entity) {
    if (entity == nullptr || !entity->hasPosition()) return;
    if (!Duderos::Tutorial::Going::IsArrowAt(dudero, entity->position().Vector))
        Duderos::Tutorial::Going::AimAt(dudero, entity);
}

} // namespace Ecs::Tutorial::Base
