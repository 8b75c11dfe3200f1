/*
 * Expands the table of listener kinds twice: into the constructor, filter and reaction of one
 * system per kind, and into the checks that take an object's listeners off an element. A system
 * collects changes of its watched component, passes the elements that carry a listener of its kind
 * and calls that listener. A new row in the table therefore reaches both the calling and the
 * removing side without an edit here.
 */
#include "ui/elements/listeners/ListenerSystems.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"

namespace Ecs::Duderos {

// A listener may destroy its element's widget, and with it a later element's listener: each call
// looks the listener up again.
#define VARNHOLT_DEFINE_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                             \
    On##Kind##ChangedDuderoSystem::On##Kind##ChangedDuderoSystem(DuderoContext& context)                               \
        : AReactiveSystem(context.CreateCollector(DuderoMatcher::Watched(), Platform::Ecs::GroupEvent::Trigger)) {}    \
                                                                                                                       \
    bool On##Kind##ChangedDuderoSystem::Filter(DuderoEntity* entity) {                                                 \
        return entity->hasOn##Kind##ChangedListener();                                                                 \
    }                                                                                                                  \
                                                                                                                       \
    void On##Kind##ChangedDuderoSystem::React(std::vector<DuderoEntity*>& entities) {                                  \
        for (DuderoEntity * entity : entities) {                                                                       \
            if (!entity->hasOn##Kind##ChangedListener()) continue;                                                     \
            if (IOn##Kind##ChangedListener* listener = entity->on##Kind##ChangedListener().Reference) {                \
                listener->Operation(*entity);                                                                          \
            }                                                                                                          \
        }                                                                                                              \
    }
// The row X(ColorValue, OnColorValueChanged, Color, Added) gives OnColorValueChangedDuderoSystem,
// which collects on DuderoMatcher::Color() and calls OnColorValueChanged. The Color row watches
// the same component, so one colour change can reach two listeners on an element.
VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_DEFINE_LISTENER_SYSTEM)
#undef VARNHOLT_DEFINE_LISTENER_SYSTEM

void RemoveListenersOf(DuderoEntity& element, const void* listener) {
    // A disabled element is left as it is, and a null object has no listeners to take out.
    if (!element.isEnabled() || listener == nullptr) return;
#define VARNHOLT_REMOVE_LISTENER(Kind, Operation, Watched, Trigger)                                                    \
    if (element.hasOn##Kind##ChangedListener()) {                                                                      \
        IOn##Kind##ChangedListener* reference = element.on##Kind##ChangedListener().Reference;                         \
        if (reference != nullptr && dynamic_cast<const void*>(reference) == listener) {                                \
            element.RemoveOn##Kind##ChangedListener();                                                                 \
        }                                                                                                              \
    }
    // One object may be the listener for several kinds, and its interface pointers may then differ
    // in address. The cast to const void* leads each of them back to the start of the whole
    // object, so the caller must pass that address, not a pointer to one of its bases. Listeners
    // that belong to other objects stay.
    VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_REMOVE_LISTENER)
#undef VARNHOLT_REMOVE_LISTENER
}

} // namespace Ecs::Duderos
