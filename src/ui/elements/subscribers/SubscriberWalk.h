#pragma once

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos::Detail {

// How an element is named in failures: its dotted name, else its id.
inline std::string ElementText(const DuderoEntity& element) {
    if (element.isEnabled() && element.hasName()) return "'" + element.name().Value + "'";
    return element.ToString();
}

[[noreturn]] inline void ThrowListChanged(std::string_view system, const DuderoEntity& element, std::string_view list) {
    throw Platform::Exception("[" + std::string(system) + "] A callback changed the " + std::string(list) + " of " +
                                  ElementText(element) + " while it was being walked",
                              "Subscribe or unsubscribe outside the element's own callbacks.");
}

// Walks the callbacks of one subscriber component. The list is swapped into the system's own
// buffer for the walk, so a callback that appends to the element's list can never move the
// callback that is running; what it appended is found in the element's (then empty) list, which
// ends the run. The component is held for the walk, so a callback that removes it or destroys
// the element leaves the walk on live memory. The element's list is back in place afterwards,
// also when a callback throws.
template <typename TComponent, typename TCallback, typename TCall>
void WalkSubscribers(std::string_view system, DuderoEntity& element, TComponent& component,
                     std::vector<TCallback>& walking, TCall&& call) {
    Platform::Ecs::RetainComponent(&component);
    walking.swap(component.List);
    struct Restore {
        TComponent& component;
        std::vector<TCallback>& walking;
        ~Restore() {
            component.List.swap(walking);
            walking.clear(); // what a faulty callback added
            Platform::Ecs::ReleaseComponent(&component);
        }
    } restore{component, walking};
    for (std::size_t i = 0; i < walking.size(); ++i) {
        call(walking[i]);
        if (!component.List.empty()) ThrowListChanged(system, element, component.ToString({}) + " list");
    }
}

} // namespace Ecs::Duderos::Detail
