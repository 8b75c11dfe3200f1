#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "platform/services/AttributionSdk.h"
#include "services/analytics/IAttribution.h"

#include <string>

namespace Ecs::Analytics {

// The attribution builder over the SDK. One event is pending at a time for the whole run, and
// stored values outlive events. Creating an event while one is pending is a reporter's slip: the
// single-name form logs it and takes the new name (the pending parameters stay), the form with a
// table refuses.
class AAttributionController : public IAttribution {
public:
    using Texts = Platform::InsertionOrderedMap<std::string, std::string>;

    static constexpr const char* Tag = "[AttributionController]";

    AAttributionController(Platform::Services::IAttributionSdk& sdk, const Platform::Engine::ITime& time)
        : _sdk(sdk), _time(time) {}

    IAttribution& Create(const std::string& eventName) override;
    IAttribution& Create(const std::string& eventName, const Zelk::Analytics::AnalyticsParameters& parameters) override;
    IAttribution& StoreValue(const std::string& storageKey, const std::string& value) override;
    IAttribution& StoreValue(const std::string& storageKey, std::int32_t value) override;
    IAttribution& StoreValue(const std::string& storageKey, float value, std::int32_t precision) override;
    bool HasValue(const std::string& storageKey) const override;
    IAttribution& StoreAndRetrieveValue(const std::string& storageKey, const std::string& value,
                                        const std::string& asParameter) override;
    IAttribution& RetrieveValue(const std::string& storageKey, const std::string& asParameter, bool andRemove) override;
    IAttribution& TryRetrieveValue(const std::string& storageKey, const std::string& asParameter,
                                   bool andRemove) override;
    IAttribution& RetrieveValue(const std::string& storageKey, Zelk::Analytics::OutValue value,
                                bool andRemove) override;
    std::string GetValue(const std::string& storageKey) const override;
    IAttribution& SetParameter(const std::string& parameterName, const std::string& value) override;
    IAttribution& SetParameter(const std::string& parameterName, std::int32_t value) override;
    IAttribution& SetParameter(const std::string& parameterName, float value, std::int32_t precision) override;
    IAttribution& AddTimestamp() override;
    IAttribution& Flush() override;

    const std::string& EventName() const { return _eventName; }
    const Texts& Storage() const { return _storage; }
    const Texts& Parameters() const { return _parameters; }

private:
    // The stored value, refused with "Parameter {key} not stored!" when missing.
    const std::string& Stored(const std::string& storageKey) const;

    Platform::Services::IAttributionSdk& _sdk;
    const Platform::Engine::ITime& _time;
    std::string _eventName;
    Texts _storage;
    Texts _parameters;
};

// The game's attribution builder.
class AttributionController final : public AAttributionController {
public:
    using Injection = Platform::Di::Interfaces<IAttribution>;
    using AAttributionController::AAttributionController;
};

} // namespace Ecs::Analytics
