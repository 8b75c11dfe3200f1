#pragma once

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <memory>

class DuderoContext;

namespace Tarvesk::Windows {

// What MessagePanelParentInitializer keeps.
struct MessagePanelParentInitializerNeeds {
    DuderoContext& _dudero;
};

// Creates the element the message panels live under, "Root.MessagePanelParent", as the scene
// starts; it owns its own subscriptions.
class MessagePanelParentInitializer final : public ::Ecs::ASystem<>,
                                            public Platform::Ecs::IInitializeSystem,
                                            private Platform::Di::Keeps<MessagePanelParentInitializerNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Tarvesk::Windows
