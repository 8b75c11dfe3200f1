#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Dudero {

// Reuses repeated widgets (cells, ingredients, rewards, popup blocks) under new names: a parked
// element keeps its entity, components, listeners and object, and loses only its Name, Visible and
// Active. Last in, first out. Parked elements are retained until taken or destroyed: one destroyed
// meanwhile (its context emptied at a scene change or a quit) leaves the pool at once, so the pool
// never keeps a context from being emptied nor hands out an element that went back to it.
template <typename T>
class ADuderoPool {
public:
    ADuderoPool(IBehaviourFactory<T>& factory, DuderoContext& dudero) : _dudero(dudero), _factory(factory) {}
    virtual ~ADuderoPool() { Dispose(); }
    ADuderoPool(const ADuderoPool&) = delete;
    ADuderoPool& operator=(const ADuderoPool&) = delete;

    // A ready element named parent's name + "." + name, visible, not selected, active.
    DuderoEntity* Get(Platform::Engine::SceneObject& container, DuderoEntity& parent, std::string_view name) {
        while (!_pool.empty()) {
            const Parked parked = _pool.back();
            _pool.pop_back();
            DuderoEntity* element = parked.element;
            const bool alive = element->isEnabled();
            Forget(parked);
            if (!alive) continue;
            if (element->hasRectTransform()) {
                if (Platform::Ui::RectTransform* rect = element->rectTransform().Reference.Get()) {
                    rect->Owner().SetParent(&container);
                }
            }
            element->ReplaceName(Ecs::Duderos::DuderoContextExtensions::ChildName(parent, name));
            Show(*element);
            return element;
        }
        return Create(_factory.Create(container), parent, name);
    }

    // Parks the element: its name is free for another while it waits. A second Return fails, as
    // the element has no Name left to remove.
    virtual void Return(DuderoEntity& element) {
        element.RemoveName();
        element.isVisible(false);
        element.isActive(false);
        element.Retain(&_owner);
        std::uint64_t token = 0;
        if (element.isEnabled()) {
            token = element.OnDestroyEntity().Subscribe([this](Platform::Ecs::Entity* destroyed) {
                const auto it = std::find_if(_pool.begin(), _pool.end(),
                                             [&](const Parked& parked) { return parked.element == destroyed; });
                if (it == _pool.end()) return;
                const Parked parked = *it;
                _pool.erase(it);
                Forget(parked);
            });
        }
        _pool.push_back({&element, token});
    }

    // Forgets the parked elements.
    virtual void Dispose() {
        std::vector<Parked> parked;
        parked.swap(_pool);
        for (const Parked& one : parked) Forget(one);
    }

    std::size_t ParkedCount() const { return _pool.size(); }

protected:
    virtual DuderoEntity* Create(T& item, DuderoEntity& parent, std::string_view name) {
        DuderoEntity* element = item.BuildHierarchy(_dudero, &parent);
        element->ReplaceName(Ecs::Duderos::DuderoContextExtensions::ChildName(parent, name));
        Show(*element);
        return element;
    }

    DuderoContext& _dudero;

private:
    struct Parked {
        DuderoEntity* element = nullptr;
        std::uint64_t destroyed = 0; // the subscription to its destruction; 0 when none
    };

    void Forget(const Parked& parked) {
        if (parked.destroyed != 0) parked.element->OnDestroyEntity().Unsubscribe(parked.destroyed);
        parked.element->Release(&_owner);
    }

    static void Show(DuderoEntity& element) {
        element.isVisible(true);
        element.isSelected(false);
        element.isActive(true);
    }

    IBehaviourFactory<T>& _factory;
    Platform::Ecs::EntityOwner _owner{"ADuderoPool"};
    std::vector<Parked> _pool;
};

} // namespace Dudero
