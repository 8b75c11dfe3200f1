#include "ecs/views/AEcsBehaviour.h"

#include "ecs/views/EntityLink.h"
#include "platform/ecs/Entity.h"

namespace Ecs {

namespace {

EntityLink& LinkOf(Platform::Engine::SceneObject& object) {
    if (auto* link = object.GetBehaviour<EntityLink>()) return *link;
    return object.AddBehaviour<EntityLink>();
}

} // namespace

void AEcsBehaviour::Link(Platform::Ecs::Entity& entity) {
    LinkOf(Owner()).Link(entity);
    _entity = &entity;
    _destroyToken = entity.OnDestroyEntity().Subscribe([this](Platform::Ecs::Entity*) { Release(); });
}

void AEcsBehaviour::DestroyEntity() { Release(); }

void AEcsBehaviour::Destroy() { Owner().Destroy(); }

void AEcsBehaviour::OnDestroy() { Release(); }

void AEcsBehaviour::Release() {
    // A view's own Unlink may come back here (by returning itself, say): once is enough.
    if (_entity == nullptr || _releasing) return;
    _releasing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_releasing};
    Unlink();
    // Before the link lets the entity go: once released, the context may reuse it.
    _entity->OnDestroyEntity().Unsubscribe(_destroyToken);
    if (auto* link = Owner().GetBehaviour<EntityLink>(); link != nullptr && link->entity() != nullptr) link->Unlink();
    _entity = nullptr;
    _destroyToken = 0;
}

} // namespace Ecs
