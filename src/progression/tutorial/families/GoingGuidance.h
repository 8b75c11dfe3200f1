#pragma once

// The guidance marks the going families share: the path through the interface to the HUD, the
// world arrow aimed at an entity that has a place, and both taken away again.

#include "ecs/Dudero/DuderoContext.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <array>
#include <string>

namespace Ecs::Duderos::Tutorial::Going {

// Two places closer than this (squared) are the same place for the arrow.
inline constexpr float SamePlace = 1e-10f;

inline const std::array<std::string, 1> HudPath{DuderoUiElements::Hud};

inline void ShowHud(DuderoContext& dudero) { DuderoContextExtensions::ReplaceUiPath(dudero, HudPath); }

// Aims the arrow at the entity; an entity missing or without a place sets no arrow.
template <typename TEntity>
bool AimAt(DuderoContext& dudero, TEntity* entity) {
    if (entity == nullptr || !entity->hasPosition()) return false;
    DuderoContextExtensions::StartArrow(dudero, *entity);
    return true;
}

// Whether the arrow is on and stands at the position.
inline bool IsArrowAt(DuderoContext& dudero, const Platform::Vector3& position) {
    return dudero.hasSceneArrow() && dudero.sceneArrow().IsEnabled &&
           (dudero.sceneArrow().Position - position).SqrMagnitude() < SamePlace;
}

inline void ClearGuidance(DuderoContext& dudero) {
    DuderoContextExtensions::ResetUiPath(dudero);
    DuderoContextExtensions::ResetArrow(dudero);
}

} // namespace Ecs::Duderos::Tutorial::Going
