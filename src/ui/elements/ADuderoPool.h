#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <string>
#include <string_view>
#include <vector>

namespace Dudero {

// Reuses repeated widgets (cells, ingredients, rewards, popup blocks) under new names: a parked
// element keeps its entity, components, listeners and object, and loses only its Name, Visible and
// Active. Last in, first out. Parked elements are retained, so one destroyed meanwhile is skipped
// rather than read after it went back to its context.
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
            DuderoEntity* element = _pool.back();
            _pool.pop_back();
            const bool alive = element->isEnabled();
            element->Release(&_owner);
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
        _pool.push_back(&element);
    }

    // Forgets the parked elements.
    virtual void Dispose() {
        for (DuderoEntity* element : _pool) element->Release(&_owner);
        _pool.clear();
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
    static void Show(DuderoEntity& element) {
        element.isVisible(true);
        element.isSelected(false);
        element.isActive(true);
    }

    IBehaviourFactory<T>& _factory;
    Platform::Ecs::EntityOwner _owner{"ADuderoPool"};
    std::vector<DuderoEntity*> _pool;
};

} // namespace Dudero
