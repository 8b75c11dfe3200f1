#pragma once

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/structures/keys/IEcsActionBehaviour.h"

#include <memory>
#include <vector>

namespace Ui::WorldIcons {

using ActionBehaviourRef = Platform::Engine::Ref<Ecs::Games::IEcsActionBehaviour>;
// One list shared by its writers and readers: appending to it and then setting the property
// tells the listeners.
using ActionIds = std::shared_ptr<std::vector<InstanceId>>;

// What the world icons panel holds: the actions that wait for an icon, the icons it made that are
// still alive, the rectangle the icons stand in, and the call to re-check their visibility.
class WorldIconsPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<ActionIds> CreateActions{std::make_shared<std::vector<InstanceId>>()};
    Dudero::MutableProperty<std::vector<ActionBehaviourRef>> Instances;
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Ui::RectTransform>> Container;
    Dudero::EventProperty<void> OnShowIcons;

    // Unlinks every icon still held, then forgets the lists and every listener. The waiting list
    // stays a list, so a late writer appends to nothing that is read.
    void Dispose() override {
        for (const ActionBehaviourRef& instance : Instances.Value())
            if (Ecs::Games::IEcsActionBehaviour* live = instance.Get()) live->Unlink();
        Instances.Value({});
        CreateActions.Dispose();
        CreateActions.Value(std::make_shared<std::vector<InstanceId>>());
        Instances.Dispose();
        Container.Dispose();
        OnShowIcons.Dispose();
    }
};

} // namespace Ui::WorldIcons
