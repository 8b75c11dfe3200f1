#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

namespace Imra::SimpleUi {
struct SignalActiveWindow;
}

namespace Ecs::Duderos {

// Made as soon as a gameplay or map container is built: creates the interface root (UiRoot, Id,
// UiType Root, Name "Root", nothing else) and makes the window that the local layer's
// active-window signal names the active one.
class UiHierarchyBuilder final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    UiHierarchyBuilder(Platform::Di::SignalBus& signals, DuderoContext& dudero);
    ~UiHierarchyBuilder() override;

    // Ends the subscription; the root stays.
    void Dispose() override;

    DuderoEntity* Root() const { return _root; }

private:
    void OnActiveWindow(const Imra::SimpleUi::SignalActiveWindow& signal);

    DuderoContext& _dudero;
    Platform::CompositeDisposable _disposables;
    DuderoEntity* _root = nullptr;
};

} // namespace Ecs::Duderos
