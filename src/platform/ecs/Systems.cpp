/*
 * Files each added system into one list per phase by testing its interfaces at run time, then
 * walks the matching list when a phase is called. A group implements the four phases itself, so a
 * nested group runs as one entry of its parent's lists. Reactive calls need a separate list
 * because they belong to no phase interface, and they recurse into nested groups.
 */
#include "platform/ecs/Systems.h"

#include "platform/core/Exception.h"

namespace Platform::Ecs {

Systems& Systems::Add(ISystem& system) {
    // A group inside itself would make every phase call recurse without end.
    if (&system == static_cast<ISystem*>(this)) throw Exception("A system group cannot contain itself!");
    // ISystem is a virtual base, so a static_cast can't go down from it.
    if (auto* s = dynamic_cast<IInitializeSystem*>(&system)) _initializeSystems.push_back(s);
    if (auto* s = dynamic_cast<IExecuteSystem*>(&system)) {
        _executeSystems.push_back(s);
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(&system)) {
            _reactiveEntries.push_back({reactive, nullptr});
        } else if (auto* nested = dynamic_cast<Systems*>(&system)) {
            _reactiveEntries.push_back({nullptr, nested});
        }
    }
    if (auto* s = dynamic_cast<ICleanupSystem*>(&system)) _cleanupSystems.push_back(s);
    if (auto* s = dynamic_cast<ITearDownSystem*>(&system)) _tearDownSystems.push_back(s);
    return *this;
}

void Systems::Initialize() {
    // The size is read again on each pass, so a system added by a running Initialize is
    // initialized in this same loop.
    for (std::size_t i = 0; i < _initializeSystems.size(); ++i) _initializeSystems[i]->Initialize();
}

void Systems::Execute() {
    for (std::size_t i = 0; i < _executeSystems.size(); ++i) _executeSystems[i]->Execute();
}

void Systems::Cleanup() {
    for (std::size_t i = 0; i < _cleanupSystems.size(); ++i) _cleanupSystems[i]->Cleanup();
}

void Systems::TearDown() {
    for (std::size_t i = 0; i < _tearDownSystems.size(); ++i) _tearDownSystems[i]->TearDown();
}

void Systems::ActivateReactiveSystems() {
    for (const auto& entry : _reactiveEntries) {
        if (entry.reactive) entry.reactive->Activate();
        if (entry.nested) entry.nested->ActivateReactiveSystems();
    }
}

void Systems::DeactivateReactiveSystems() {
    for (const auto& entry : _reactiveEntries) {
        if (entry.reactive) entry.reactive->Deactivate();
        if (entry.nested) entry.nested->DeactivateReactiveSystems();
    }
}

void Systems::ClearReactiveSystems() {
    for (const auto& entry : _reactiveEntries) {
        if (entry.reactive) entry.reactive->Clear();
        if (entry.nested) entry.nested->ClearReactiveSystems();
    }
}

} // namespace Platform::Ecs
