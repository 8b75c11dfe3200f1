#pragma once

#include "platform/di/SignalBus.h"

namespace Platform::Di {

struct SignalBusExtensions {
    // Declares the signal so that firing it with nobody listening is ignored.
    template <typename TSignal>
    static void DeclareOptionalSignal(SignalBus& bus) {
        bus.DeclareSignal<TSignal>().OptionalSubscriber();
    }
};

} // namespace Platform::Di
