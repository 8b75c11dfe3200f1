#pragma once

// Where target markers come from: a factory per kind that copies the kind's template under the
// creature, a pool per kind that shows a marker as it hands it out and hides it as it takes it back,
// and the controller that picks the pool by the attacker's kind of marker. A pool can make its
// markers ahead, as the creatures that show them join, so that a fight never copies a template.

#include "ai/npc/keys/ECharacterTargetPointType.h"
#include "core/pools/AMonoFactory.h"
#include "core/pools/APrefabPool.h"
#include "platform/di/Injection.h"
#include "ui/elements/scene/TargetPointBehaviour.h"

#include <cstddef>
#include <vector>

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

// Stands between a pool and its factory: keeps a handle on every marker it made, and hands out one
// made ahead where the pool would otherwise have a new one made. A marker made ahead waits at the
// scene's root as the factory left it, and goes under the parent just as a new one would.
template <typename T>
class TargetPointStock final : public Zelk::IPrefabFactory<T> {
public:
    explicit TargetPointStock(Zelk::IPrefabFactory<T>& factory) : _factory(factory) {}

    T& Create(Platform::Engine::SceneObject* parent) override {
        while (!_ready.empty()) {
            const Platform::Engine::Ref<T> ready = _ready.back();
            _ready.pop_back();
            if (T* alive = ready.Get()) {
                alive->Owner().SetParent(parent);
                return *alive;
            }
        }
        return Make(parent);
    }

    // Makes markers until `count` of them exist, handed out, free in the pool or ready here; a
    // marker destroyed with its object (its creature's, the scene's) no longer counts.
    void Prepare(std::size_t count) {
        std::erase_if(_made, [](const Platform::Engine::Ref<T>& point) { return point.Get() == nullptr; });
        if (_made.size() >= count) return;
        _made.reserve(count);
        _ready.reserve(_ready.size() + (count - _made.size()));
        while (_made.size() < count) _ready.push_back(Make(nullptr).Owner().template GetBehaviourRef<T>());
    }

    std::size_t ReadyCount() const { return _ready.size(); }

private:
    T& Make(Platform::Engine::SceneObject* parent) {
        T& made = _factory.Create(parent);
        _made.push_back(made.Owner().template GetBehaviourRef<T>());
        return made;
    }

    Zelk::IPrefabFactory<T>& _factory;
    std::vector<Platform::Engine::Ref<T>> _made;
    std::vector<Platform::Engine::Ref<T>> _ready;
};

// Holds a pool's stock ahead of the pool, which is handed the stock as its factory.
template <typename T>
struct TargetPointStockHolder {
    explicit TargetPointStockHolder(Zelk::IPrefabFactory<T>& factory) : _stock(factory) {}
    TargetPointStock<T> _stock;
};

// Markers handed out shown and taken back hidden.
template <typename T>
class ATargetPointPool : private TargetPointStockHolder<T>, public Zelk::APrefabPool<T> {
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

    // Enough markers for `count` attackers to show one each at the same time (an attacker shows
    // one, over its current target), made now rather than in the frames that hand them out.
    void Prepare(std::size_t count) {
        this->_stock.Prepare(count);
        Zelk::APrefabPool<T>::Reserve(count);
    }
    // Markers made ahead and not handed out yet.
    std::size_t ReadyCount() const { return this->_stock.ReadyCount(); }

protected:
    explicit ATargetPointPool(Zelk::IPrefabFactory<T>& factory)
        : TargetPointStockHolder<T>(factory), Zelk::APrefabPool<T>(this->_stock) {}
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
    // Makes markers of the type's kind ahead, for `attackers` creatures that show that kind; a type
    // without a pool (None) has nothing to make.
    virtual void Prepare(Games::ECharacterTargetPointType type, std::size_t attackers) = 0;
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
    void Prepare(Games::ECharacterTargetPointType type, std::size_t attackers) override;
};

} // namespace Ecs::Duderos
