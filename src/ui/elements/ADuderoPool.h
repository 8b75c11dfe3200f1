#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ecs/EntityRefList.h"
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
        while (!_pool.Empty()) {
            const bool alive = _pool.Entities().back()->isEnabled();
            DuderoEntity* element = _pool.PopBack();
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
        _pool.Add(element);
    }

    // Forgets the parked elements.
    virtual void Dispose() { _pool.Clear(); }

    std::size_t ParkedCount() const { return _pool.Count(); }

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
    Platform::Ecs::EntityRefList<DuderoEntity> _pool{"ADuderoPool"};
};

} // namespace Dudero
