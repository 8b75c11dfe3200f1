#pragma once

#include "platform/core/Event.h"
#include "platform/core/LogSink.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/analytics/wrappers/ProductAnalyticsSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Analytics {
class IProductAnalyticsSdk;
}
namespace Platform::Engine {
class IApplication;
class IPreferences;
class SceneHost;
} // namespace Platform::Engine
namespace Platform::Services {
class EngineLogHook;
class ICrashReports;
struct EngineLogRecord;
} // namespace Platform::Services

// What ProductAnalyticsWrapper keeps.
struct ProductAnalyticsWrapperNeeds {
    const Zelk::Analytics::Wrappers::ProductAnalyticsSettings& _settings;
    Platform::Analytics::IProductAnalyticsSdk& _sdk;
    Platform::Engine::IPreferences& _preferences;
    Platform::Engine::IApplication& _application;
    Platform::Engine::SceneHost& _host;
    Platform::Services::EngineLogHook& _logHook;
    Platform::Services::ICrashReports& _crashReports;
    std::vector<Zelk::Analytics::Wrappers::IProductAnalyticsJsonEncoder*> _encoders;
};

// The game's product-analytics back end over the SDK: events, revenue, advert revenue, the
// statistics switch after consent, engine exceptions and earlier crashes as errors, and the
// session paused and resumed with the application. The compound provider initializes it.
class ProductAnalyticsWrapper final : public Zelk::Analytics::IAnalyticsProvider,
                                      public Platform::Di::IInitializable,
                                      private Platform::Di::Keeps<ProductAnalyticsWrapperNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Analytics::IAnalyticsProvider, Platform::Di::IInitializable>;

    // Tells its wrapper of the application's pauses while it has one.
    class PauseListenerBehaviour final : public Platform::Engine::ABehaviour {
    public:
        explicit PauseListenerBehaviour(Platform::Engine::IApplication& application);
        ~PauseListenerBehaviour() override;
        PauseListenerBehaviour(const PauseListenerBehaviour&) = delete;
        PauseListenerBehaviour& operator=(const PauseListenerBehaviour&) = delete;

        // Null stops the reports.
        void Subscribe(ProductAnalyticsWrapper* wrapper) { _wrapper = wrapper; }

    protected:
        void OnDestroy() override;

    private:
        Platform::Engine::IApplication& _application;
        Platform::Event<bool>::Token _token = 0;
        ProductAnalyticsWrapper* _wrapper = nullptr; // cleared by the wrapper before it goes
    };

    static constexpr const char* PauseListenerName = "ProductAnalyticsPauseListener";

    explicit ProductAnalyticsWrapper(const ProductAnalyticsWrapperNeeds& needs);
    ~ProductAnalyticsWrapper() override;
    ProductAnalyticsWrapper(const ProductAnalyticsWrapper&) = delete;
    ProductAnalyticsWrapper& operator=(const ProductAnalyticsWrapper&) = delete;

    void Initialize() override;

    void Log(const std::string& eventName) override;
    void Log(const std::string& eventName, const Zelk::Analytics::AnalyticsParameters& parameters) override;
    // The receipt is JSON; its "Store", "Payload" and "TransactionID" reach the SDK, never the log.
    void Revenue(const std::string& productId, double price, const std::string& currency,
                 const std::string& receipt) override;
    void AdRevenue(const std::string& adSourceName, double revenue, const std::string& currencyCode) override;
    void AllowStatisticsSending(bool allowed) override;

    void OnApplicationPause(bool pauseStatus);
    // An engine log line: exceptions are reported as errors, other kinds ignored.
    void HandleLog(const std::string& condition, const std::string& stackTrace, Platform::ELogLevel type);
    // Stops taking log lines.
    void Dispose();

    // An event as text on the error log.
    static void ShowDebug(const std::string& message, const Zelk::Analytics::AnalyticsParameters& parameters);

    // A crash report's error text; the time is UTC in ISO 8601 ("2026-12-31T20:55:28Z").
    static std::string CrashText(std::int64_t unixSeconds, const std::string& text);

private:
    void Activate();

    Platform::Analytics::IProductAnalyticsSdk* _sdkClient = nullptr;
    bool _actualPauseStatus = false;
    std::uint64_t _logToken = 0;
    Platform::Engine::Ref<PauseListenerBehaviour> _listener;
};
