#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Cancellation.h"
#include "services/localization/ILocalization.h"

#include <vector>

namespace Zelk::Localization {

// On the internal change signal: reloads through every internal listener in binding order (the
// tables, then the font), each awaited, then fires the public signal. A failing listener ends that
// change there, logged; nothing after it runs. A change that comes while one waits runs beside it.
class InternalLocalizationChangedHandler final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    InternalLocalizationChangedHandler(Platform::Di::SignalBus& bus,
                                       std::vector<IInternalLocalizationChangedListener*> listeners);
    ~InternalLocalizationChangedHandler() override;
    InternalLocalizationChangedHandler(const InternalLocalizationChangedHandler&) = delete;
    InternalLocalizationChangedHandler& operator=(const InternalLocalizationChangedHandler&) = delete;

    void Dispose() override;

private:
    Platform::Tasks::Task<> Change(Language language);

    Platform::Di::SignalBus& _bus;
    std::vector<IInternalLocalizationChangedListener*> _listeners;
    Platform::Di::SignalToken _subscription{};
    bool _subscribed = false;
    // Ends the changes still waiting when the handler goes.
    Platform::Tasks::CancellationSource _lifetime;
};

// Tells every public listener of a finished change, in binding order.
class LocalizationChangedSignalHandler final : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    LocalizationChangedSignalHandler(Platform::Di::SignalBus& bus,
                                     std::vector<IOnLocalizationChangedListener*> listeners)
        : _bus(bus), _listeners(std::move(listeners)) {}
    ~LocalizationChangedSignalHandler() override;
    LocalizationChangedSignalHandler(const LocalizationChangedSignalHandler&) = delete;
    LocalizationChangedSignalHandler& operator=(const LocalizationChangedSignalHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnChanged();

    Platform::Di::SignalBus& _bus;
    std::vector<IOnLocalizationChangedListener*> _listeners;
    Platform::Di::SignalToken _subscription{};
    bool _subscribed = false;
};

} // namespace Zelk::Localization
