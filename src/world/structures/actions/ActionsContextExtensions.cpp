#include "world/structures/actions/ActionsContextExtensions.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"

#include <cstdint>

namespace Ecs::Structures {

namespace {

constexpr float IconHeight = 2.5f;

} // namespace

void ActionsContextExtensions::SetVisibilityForce(ActionsEntity& action, bool on, EActionVisibility bit) {
    const auto old =
        action.hasActionVisibility() ? static_cast<std::int32_t>(action.actionVisibility().Type) : std::int32_t{0};
    const auto mask = static_cast<std::int32_t>(bit);
    action.ReplaceActionVisibility(static_cast<EActionVisibility>(on ? (old | mask) : (old & ~mask)));
}

void ActionsContextExtensions::RecalculatePosition(ActionsEntity& action, GameEntity& creature) {
    const Platform::Vector3 position = creature.position().Vector;
    action.ReplacePosition(position);
    const Platform::Vector3 offset =
        creature.hasActionIconOffset() ? creature.actionIconOffset().Vector : Platform::Vector3{};
    action.ReplaceActionIconPosition(position + Platform::Vector3{0.0f, IconHeight, 0.0f} + offset);
}

} // namespace Ecs::Structures
