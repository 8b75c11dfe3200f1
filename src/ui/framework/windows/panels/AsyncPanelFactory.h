#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/panels/IPanel.h"

#include <vector>

namespace Imra::SimpleUi {
class ICanvasProvider;
}
namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Tarvesk::Windows {

// What AsyncPanelFactory keeps.
struct AsyncPanelFactoryNeeds {
    Imra::SimpleUi::ICanvasProvider& _parent;
    std::vector<IPanelObjectBuilder*> _builders;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Creates one panel builder's view from its asset, once per scene: under the message canvas or
// the main one, inactive, with the scene's panel object builders run over it. The object then
// lives as long as the scene; the factory never releases it.
class AsyncPanelFactory final : private Platform::Di::Keeps<AsyncPanelFactoryNeeds> {
public:
    AsyncPanelFactory(const AsyncPanelFactoryNeeds& needs, Platform::Engine::AssetReference reference, bool isMessage);

    // The view, created on the first call; none when the asset has no panel view. A failed
    // creation fails the task and leaves nothing behind, so a later call tries again.
    Platform::Tasks::Task<Platform::Engine::Ref<IPanelView>> GetView();

    const Platform::Engine::AssetReference& Reference() const { return _reference; }
    bool IsMessage() const { return _isMessage; }

private:
    Platform::Engine::Ref<IPanelView> _view;
    Platform::Engine::AssetReference _reference;
    bool _isMessage;
    bool _created = false;
    // Ends the wait for the asset with the factory (its scene's container).
    Platform::Tasks::CancellationSource _lifetime;
};

// What PanelObjectBuilderProvider keeps.
struct PanelObjectBuilderProviderNeeds {
    std::vector<IPanelObjectBuilder*> _builders;
};

// Every panel object builder of the container, run over a panel object in binding order.
class PanelObjectBuilderProvider final : private Platform::Di::Keeps<PanelObjectBuilderProviderNeeds> {
public:
    explicit PanelObjectBuilderProvider(const PanelObjectBuilderProviderNeeds& needs) : Keeps(needs) {}

    void Build(Platform::Engine::SceneObject& panelObject) {
        for (IPanelObjectBuilder* builder : _builders) builder->Build(panelObject);
    }
};

} // namespace Tarvesk::Windows
