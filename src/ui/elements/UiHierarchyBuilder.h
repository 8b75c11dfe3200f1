#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityRef.h"

namespace Imra::SimpleUi {
struct SignalActiveWindow;
}

namespace Ecs::Duderos {

// What UiHierarchyBuilder keeps.
struct UiHierarchyBuilderNeeds {
    Platform::Di::SignalBus& _signals;
    DuderoContext& _dudero;
};

// Made as soon as a gameplay or map container is built: creates the interface root (UiRoot, Id,
// UiType Root, Name "Root", nothing else) and makes the window that the local layer's
// active-window signal names the active one.
class UiHierarchyBuilder final : public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<UiHierarchyBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit UiHierarchyBuilder(const UiHierarchyBuilderNeeds& needs);
    ~UiHierarchyBuilder() override;

    // Ends the subscription; the root stays.
    void Dispose() override;

    DuderoEntity* Root() const { return _root.Get(); }

private:
    void OnActiveWindow(const Imra::SimpleUi::SignalActiveWindow& signal);

    Platform::CompositeDisposable _disposables;
    Platform::Ecs::EntityRef<DuderoEntity> _root{"UiHierarchyBuilder", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace Ecs::Duderos
