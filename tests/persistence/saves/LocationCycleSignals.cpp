// The save cycle's signal pass, kept apart from the scene's wiring so neither unit reads every header.

#include "LocationCycleWorld.h"

#include "world/structures/signals/SignalSystems.h"

#include <memory>

namespace LocationCycleTests {

Cycle::SignalsPtr Cycle::MakeSignals(StructureContext& structures) {
    return SignalsPtr(new Ecs::Structures::PassSignalToReceiverSystem(structures));
}

void Cycle::EndSignals::operator()(Ecs::Structures::PassSignalToReceiverSystem* signals) const { delete signals; }

void Cycle::Signals() { static_cast<Platform::Ecs::IReactiveSystem&>(*_signals).Execute(); }

} // namespace LocationCycleTests
