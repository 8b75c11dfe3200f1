#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Hud {

// A message box asked for on the scene's bus.
struct OnPopUpSignal {
    std::string Caption;
    std::string Text;
    std::string Image;
    std::int32_t Count = 0;
};

class IPopupListener {
public:
    virtual ~IPopupListener() = default;
    virtual bool IsAccept(const OnPopUpSignal& signal) = 0;
    virtual void Show(const OnPopUpSignal& signal) = 0;
};

// What PopupController keeps.
struct PopupControllerNeeds {
    const std::vector<IPopupListener*> _listeners;
    Platform::Di::SignalBus& _bus;
};

// Hands each popup signal to the first listener, in binding order, that accepts it; a signal
// nobody accepts is dropped.
class PopupController final : public Platform::Di::IInitializable,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<PopupControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    // Declares the signal on the scene's bus.
    explicit PopupController(const PopupControllerNeeds& needs);
    // Subscribes at the scene's start.
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

private:
    void OnSignal(const OnPopUpSignal& signal);

    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Hud
