#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/elements/listeners/ListenerKinds.h"

#include <vector>

// The output half of the element context: one reactive system per kind of value. Each calls the
// element's one listener of its kind, with the element only, whenever the watched value was added
// or replaced (for some kinds also removed) since its last run; the listener reads the value
// itself. No value is compared: an equal replacement calls again.
namespace Ecs::Duderos {

#define VARNHOLT_DECLARE_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                            \
    class On##Kind##ChangedDuderoSystem final : public Ecs::AReactiveSystem<DuderoEntity> {                            \
    public:                                                                                                            \
        explicit On##Kind##ChangedDuderoSystem(DuderoContext& context);                                                \
                                                                                                                       \
    protected:                                                                                                         \
        bool Filter(DuderoEntity* entity) override;                                                                    \
        void React(std::vector<DuderoEntity*>& entities) override;                                                     \
    };
VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_DECLARE_LISTENER_SYSTEM)
#undef VARNHOLT_DECLARE_LISTENER_SYSTEM

// Takes out of the element every listener component that points at the object (its most derived
// address), so a widget that goes before its element is never called again.
void RemoveListenersOf(DuderoEntity& element, const void* listener);

} // namespace Ecs::Duderos
