#include "services/localization/LocalizationHandlers.h"

#include "services/logging/D.h"

namespace Zelk::Localization {

InternalLocalizationChangedHandler::InternalLocalizationChangedHandler(
    const InternalLocalizationChangedHandlerNeeds& needs)
    : Keeps(needs) {
    _subscription =
        _bus.Subscribe<OnLanguageChangedSignalInternal>([this](const OnLanguageChangedSignalInternal& signal) {
            Change(signal.Language).Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
                D::Exception("[Localization]",
                             "The language change failed:", Platform::Tasks::DescribeException(error));
            });
        });
    _subscribed = true;
}

InternalLocalizationChangedHandler::~InternalLocalizationChangedHandler() { Dispose(); }

void InternalLocalizationChangedHandler::Dispose() {
    _lifetime.Cancel();
    _listeners.clear();
    if (_subscribed) {
        _subscribed = false;
        // A token already gone is as unsubscribed as it needs to be.
        (void)_bus.Unsubscribe<OnLanguageChangedSignalInternal>(_subscription);
    }
}

Platform::Tasks::Task<> InternalLocalizationChangedHandler::Change(Language language) {
    // By position: the list may be emptied by a disposal while a listener is awaited.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        co_await _listeners[i]->OnLocalizationChanged(language);
    }
    if (_lifetime.IsCancelled()) co_return;
    _bus.Fire<OnLanguageChangedSignal>();
}

LocalizationChangedSignalHandler::~LocalizationChangedSignalHandler() { Dispose(); }

void LocalizationChangedSignalHandler::Initialize() {
    if (_subscribed) return;
    _subscription = _bus.Subscribe<OnLanguageChangedSignal>([this](const OnLanguageChangedSignal&) { OnChanged(); });
    _subscribed = true;
}

void LocalizationChangedSignalHandler::Dispose() {
    _listeners.clear();
    if (_subscribed) {
        _subscribed = false;
        // A token already gone is as unsubscribed as it needs to be.
        (void)_bus.Unsubscribe<OnLanguageChangedSignal>(_subscription);
    }
}

void LocalizationChangedSignalHandler::OnChanged() {
    for (std::size_t i = 0; i < _listeners.size(); ++i) _listeners[i]->OnLocalizationChanged();
}

} // namespace Zelk::Localization
