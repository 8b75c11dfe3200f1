#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "startup/splash/SplashState.h"

#include <vector>

namespace Ui {

// What OnSplashStateChangedSignalHandler keeps.
struct OnSplashStateChangedSignalHandlerNeeds {
    const std::vector<IOnSplashStateChangedListener*> _listeners;
};

// Hands the splash screen's state changes, fired on the project's bus, to the scene's listeners in
// binding order, from the scene's start on.
class OnSplashStateChangedSignalHandler final : public Platform::Di::IInitializable,
                                                public Platform::Di::IDisposable,
                                                private Platform::Di::Keeps<OnSplashStateChangedSignalHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // The bus is the scene's; the splash fires on its parent, the project's.
    OnSplashStateChangedSignalHandler(const OnSplashStateChangedSignalHandlerNeeds& needs,
                                      Platform::Di::SignalBus& bus);
    ~OnSplashStateChangedSignalHandler() override;

    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

private:
    Platform::Di::SignalBus& _bus; // the project's
    Platform::CompositeDisposable _disposable;
};

} // namespace Ui
