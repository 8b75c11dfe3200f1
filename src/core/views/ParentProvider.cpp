/*
 * Sorts the bound scene objects into one default parent and a list of named ones, then places a
 * new object under the one its ReparentBehaviour names, or under the default.
 */
#include "core/views/ParentProvider.h"

#include "core/views/DefaultParentBehaviour.h"
#include "core/views/ReparentBehaviour.h"

namespace Ecs::Views {

ParentProvider::ParentProvider(std::vector<Platform::Engine::SceneObject*> parents) {
    bool chosen = false;
    for (Platform::Engine::SceneObject* parent : parents) {
        if (parent == nullptr) continue;
        // Only the first marked object becomes the default; a later marked one falls through and
        // joins the named parents.
        if (!chosen && parent->GetBehaviour<DefaultParentBehaviour>() != nullptr) {
            _default = parent->GetRef();
            chosen = true;
            continue;
        }
        _parents.push_back(parent->GetRef());
    }
}

void ParentProvider::SetParent(Platform::Engine::SceneObject& children) {
    Platform::Engine::SceneObject* target = nullptr;
    if (const auto* reparent = children.GetBehaviour<ReparentBehaviour>()) {
        for (const auto& parent : _parents) {
            Platform::Engine::SceneObject* candidate = parent.Get();
            // A parent whose reference no longer resolves is passed over, so a later one of the
            // same name can still match.
            if (candidate != nullptr && candidate->Name() == reparent->Parent) {
                target = candidate;
                break;
            }
        }
    }
    if (target == nullptr) target = _default.Get();
    // A parent destroyed since (its scene went) leaves the object at the top of its scene.
    children.SetParent(target);
}

} // namespace Ecs::Views
