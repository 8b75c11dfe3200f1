#pragma once

// Where target markers come from: a factory per kind that copies the kind's template under the
// creature, a pool per kind that shows a marker as it hands it out and hides it as it takes it back,
// and the controller that picks the pool by the attacker's kind of marker.

#include "ai/npc/keys/ECharacterTargetPointType.h"
#include "core/pools/AMonoFactory.h"
#include "core/pools/APrefabPool.h"
#include "platform/di/Injection.h"
#include "ui/elements/scene/TargetPointBehaviour.h"

namespace Ecs::Duderos {

// A new copy of the kind's template under the parent.
template <typename T>
class ATargetPointFactory : public Zelk::AMonoFactory<T> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::IPrefabFactory<T>>;

protected:
    explicit ATargetPointFactory(const Zelk::AMonoFactoryNeeds& needs) : Zelk::AMonoFactory<T>(needs) {}
};

class PlayerTargetPointFactory final : public ATargetPointFactory<PlayerTargetPointBehaviour> {
public:
    explicit PlayerTargetPointFactory(const Zelk::AMonoFactoryNeeds& needs) : ATargetPointFactory(needs) {}
};

class NpcTargetPointFactory final : public ATargetPointFactory<NpcTargetPointBehaviour> {
public:
    explicit NpcTargetPointFactory(const Zelk::AMonoFactoryNeeds& needs) : ATargetPointFactory(needs) {}
};

// Markers handed out shown and taken back hidden.
template <typename T>
class ATargetPointPool : public Zelk::APrefabPool<T> {
public:
    T& Get(Platform::Engine::SceneObject* parent) {
        T& point = Zelk::APrefabPool<T>::Get(parent);
        point.SetVisible(true);
        return point;
    }

    void Return(T& point) {
        point.SetVisible(false);
        Zelk::APrefabPool<T>::Return(point);
    }

protected:
    explicit ATargetPointPool(Zelk::IPrefabFactory<T>& factory) : Zelk::APrefabPool<T>(factory) {}
};

class PlayerTargetPointPool final : public ATargetPointPool<PlayerTargetPointBehaviour> {
public:
    explicit PlayerTargetPointPool(PlayerTargetPointFactory& factory) : ATargetPointPool(factory) {}
};

class NpcTargetPointPool final : public ATargetPointPool<NpcTargetPointBehaviour> {
public:
    explicit NpcTargetPointPool(NpcTargetPointFactory& factory) : ATargetPointPool(factory) {}
};

// Markers by the kind of marker their attacker uses.
class ITargetPoolController {
public:
    virtual ~ITargetPoolController() = default;
    virtual TargetPointBehaviour& Get(Platform::Engine::SceneObject* parent, Games::ECharacterTargetPointType type) = 0;
    virtual void Return(TargetPointBehaviour& point, Games::ECharacterTargetPointType type) = 0;
};

// What TargetPoolController keeps.
struct TargetPoolControllerNeeds {
    PlayerTargetPointPool& _playerTargetPointPool;
    NpcTargetPointPool& _npcTargetPointPool;
};

// A type other than the player's or an NPC's marker is refused, naming "type" and the value.
class TargetPoolController final : public ITargetPoolController,
                                   private Platform::Di::Keeps<TargetPoolControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITargetPoolController>;
    using Keeps::Keeps;

    TargetPointBehaviour& Get(Platform::Engine::SceneObject* parent, Games::ECharacterTargetPointType type) override;
    // The marker is of the type's kind: it is always returned for the attacker it was taken for.
    void Return(TargetPointBehaviour& point, Games::ECharacterTargetPointType type) override;
};

} // namespace Ecs::Duderos
