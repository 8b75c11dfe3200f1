#include "platform/nav/Seeker.h"

#include "platform/engine/SceneHost.h"

#include <cstddef>

namespace Platform::Nav {

Engine::Ref<ISeeker> FindSeeker(const Engine::SceneHost& host) {
    for (std::size_t i = 0; i < host.SceneCount(); ++i) {
        ISeeker* found = nullptr;
        host.SceneAt(i).FindRoot([&found](const Engine::SceneObject& root) {
            found = root.GetBehaviourInChildren<ISeeker>();
            return found != nullptr;
        });
        // A seeker is a behaviour: its handle comes from its object.
        if (const auto* behaviour = dynamic_cast<const Engine::ABehaviour*>(found))
            return behaviour->Owner().GetBehaviourRef<ISeeker>();
    }
    return {};
}

} // namespace Platform::Nav
