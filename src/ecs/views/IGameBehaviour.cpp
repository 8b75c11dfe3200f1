/*
 * Gets a view's handle by cross-casting to ABehaviour, which IGameBehaviour doesn't derive from,
 * and asking its owner.
 */
#include "ecs/views/IGameBehaviour.h"

namespace Ecs {

Platform::Engine::Ref<Platform::Engine::ABehaviour> IGameBehaviour::Handle() {
    auto* behaviour = dynamic_cast<Platform::Engine::ABehaviour*>(this);
    if (behaviour == nullptr) return {};
    return behaviour->Owner().GetBehaviourRef(*behaviour);
}

} // namespace Ecs
