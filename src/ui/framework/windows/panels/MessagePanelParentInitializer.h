#pragma once

#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <memory>

class DuderoContext;

namespace Tarvesk::Windows {

// Creates the element the message panels live under, "Root.MessagePanelParent", as the scene
// starts; it owns its own subscriptions.
class MessagePanelParentInitializer final : public Platform::Ecs::IInitializeSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem>;

    explicit MessagePanelParentInitializer(DuderoContext& dudero) : _dudero(dudero) {}

    void Initialize() override;

private:
    DuderoContext& _dudero;
};

} // namespace Tarvesk::Windows
