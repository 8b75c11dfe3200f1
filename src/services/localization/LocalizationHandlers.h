#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Cancellation.h"
#include "services/localization/ILocalization.h"

#include <vector>

namespace Zelk::Localization {

// What InternalLocalizationChangedHandler keeps.
struct InternalLocalizationChangedHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    std::vector<IInternalLocalizationChangedListener*> _listeners;
};

// On the internal change signal: reloads through every internal listener in binding order (the
// tables, then the font), each awaited, then fires the public signal. A failing listener ends that
// change there, logged; nothing after it runs. A change that comes while one waits runs beside it.
class InternalLocalizationChangedHandler final : public Platform::Di::IDisposable,
                                                 private Platform::Di::Keeps<InternalLocalizationChangedHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit InternalLocalizationChangedHandler(const InternalLocalizationChangedHandlerNeeds& needs);
    ~InternalLocalizationChangedHandler() override;
    InternalLocalizationChangedHandler(const InternalLocalizationChangedHandler&) = delete;
    InternalLocalizationChangedHandler& operator=(const InternalLocalizationChangedHandler&) = delete;

    void Dispose() override;

private:
    Platform::Tasks::Task<> Change(Language language);

    Platform::Di::SignalToken _subscription{};
    bool _subscribed = false;
    // Ends the changes still waiting when the handler goes.
    Platform::Tasks::CancellationSource _lifetime;
};

// What LocalizationChangedSignalHandler keeps.
struct LocalizationChangedSignalHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    std::vector<IOnLocalizationChangedListener*> _listeners;
};

// Tells every public listener of a finished change, in binding order.
class LocalizationChangedSignalHandler final : public Platform::Di::IInitializable,
                                               public Platform::Di::IDisposable,
                                               private Platform::Di::Keeps<LocalizationChangedSignalHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    explicit LocalizationChangedSignalHandler(const LocalizationChangedSignalHandlerNeeds& needs) : Keeps(needs) {}
    ~LocalizationChangedSignalHandler() override;
    LocalizationChangedSignalHandler(const LocalizationChangedSignalHandler&) = delete;
    LocalizationChangedSignalHandler& operator=(const LocalizationChangedSignalHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnChanged();

    Platform::Di::SignalToken _subscription{};
    bool _subscribed = false;
};

} // namespace Zelk::Localization
