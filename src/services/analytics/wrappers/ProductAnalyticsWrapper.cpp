/*
 * Passes the game's analytics calls on to the product-analytics SDK, turning parameters into JSON
 * and receipts into revenue fields. Initialize activates the SDK, sends stored crash reports,
 * hooks the engine log and resumes the session, then creates a scene object whose behaviour
 * forwards application pauses. That behaviour and the log hook both hold a pointer back to the
 * wrapper, so the destructor cuts both ties. The log token and the last pause state are kept so
 * that repeated calls do nothing twice.
 */
#include "services/analytics/wrappers/ProductAnalyticsWrapper.h"

#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"
#include "platform/services/EngineLogHook.h"
#include "services/analytics/gdpr/GdprLocalProvider.h"
#include "services/logging/D.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>

namespace {

// Declared ahead because the two overloads call each other: a parameter's value may itself be a
// map of parameters.
nlohmann::json ToJson(const Zelk::Analytics::AnalyticsParameters& parameters);

nlohmann::json ToJson(const Zelk::Analytics::AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Zelk::Analytics::AnalyticsValue::Map>) {
                // A null map becomes an empty object, so the SDK receives {} and not null.
                return held ? ToJson(*held) : nlohmann::json::object();
            } else {
                return held;
            }
        },
        value.Value());
}

nlohmann::json ToJson(const Zelk::Analytics::AnalyticsParameters& parameters) {
    // A default json value is null, so starting from an object makes an empty parameter set come
    // out as {}.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : parameters.Entries()) object[name] = ToJson(value);
    return object;
}

// Missing and null fields give an empty string. A string comes without its quotes and anything
// else as JSON text, so the number 42 gives "42".
std::string ReceiptField(const nlohmann::json& receipt, const char* name) {
    const auto found = receipt.find(name);
    if (found == receipt.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

} // namespace

ProductAnalyticsWrapper::PauseListenerBehaviour::PauseListenerBehaviour(Platform::Engine::IApplication& application)
    : _application(application) {
    // The callback captures this, so the subscription must end before the behaviour does. Pauses
    // that arrive before Subscribe has set a wrapper are dropped.
    _token = _application.OnPause().Subscribe([this](bool paused) {
        if (_wrapper != nullptr) _wrapper->OnApplicationPause(paused);
    });
}

ProductAnalyticsWrapper::PauseListenerBehaviour::~PauseListenerBehaviour() { OnDestroy(); }

// May run twice, once as the engine's callback and again from the destructor; the zeroed token
// makes the second run do nothing.
void ProductAnalyticsWrapper::PauseListenerBehaviour::OnDestroy() {
    if (_token != 0) _application.OnPause().Unsubscribe(_token);
    _token = 0;
}

ProductAnalyticsWrapper::ProductAnalyticsWrapper(const ProductAnalyticsWrapperNeeds& needs) : Keeps(needs) {
    for (const auto* encoder : _encoders) {
        // Encoders ahead of a null one have already been registered when this throws.
        if (encoder == nullptr) throw Platform::Exception("[ProductAnalyticsWrapper] A JSON encoder is null");
        _sdk.AddJsonEncoder(encoder->TypeName());
    }
}

ProductAnalyticsWrapper::~ProductAnalyticsWrapper() {
    Dispose();
    // The listener's object is kept across scene loads and can outlive the wrapper, so its pointer
    // is cleared here. Get gives null when the listener is already gone.
    if (auto* listener = _listener.Get()) listener->Subscribe(nullptr);
}

void ProductAnalyticsWrapper::Initialize() {
    // Must be set before Activate, which reaches the SDK through this pointer.
    _sdkClient = &_sdk;
    Activate();
    // The token check keeps a second call from subscribing again, which would report each
    // exception twice.
    if (_settings.ExceptionsReporting && _logToken == 0) {
        _logToken = _logHook.Subscribe([this](const Platform::Services::EngineLogRecord& record) {
            HandleLog(record.condition, record.stackTrace, record.kind);
        });
    }
    _sdkClient->ResumeSession();
    Platform::Engine::SceneObject& object = _host.CreateObject(PauseListenerName);
    // Without this the object would go with its scene, and pauses would no longer reach the
    // session.
    object.DontDestroyOnLoad();
    object.AddBehaviour<PauseListenerBehaviour>(_application).Subscribe(this);
    _listener = object.GetBehaviourRef<PauseListenerBehaviour>();
    if (_application.IsDebugBuild()) Log("Debug");
}

void ProductAnalyticsWrapper::Activate() {
    const Zelk::Analytics::Gdpr::GdprLocalProvider consent(_preferences);
    Platform::Analytics::ActivationConfig config;
    config.apiKey = _settings.Key();
    config.sessionTimeoutSeconds = _settings.SessionTimeoutSec;
    config.logs = _settings.Logs;
    config.firstActivationAsUpdate = _settings.HandleFirstActivationAsUpdate;
    // Either source is enough: with the setting on, sending starts even when consent is absent.
    // AllowStatisticsSending can switch it afterwards.
    config.statisticsSending = _settings.StatisticsSending || consent.AnalyticsIsAllowed();
    config.locationTracking = false;
    _sdkClient->Activate(config);
    // With reporting off, stored crash reports are neither sent nor deleted.
    if (!_settings.ExceptionsReporting) return;
    // Each report is sent, then deleted; the list is read again as deleting moves the rest.
    while (true) {
        const auto reports = _crashReports.Reports();
        if (reports.empty()) break;
        // Sending precedes deletion, so if the SDK throws, this report stays stored.
        _sdkClient->ReportError("Crash", CrashText(reports.front().unixSeconds, reports.front().text));
        _crashReports.Delete(0);
    }
}

void ProductAnalyticsWrapper::Log(const std::string& eventName) { _sdk.ReportEvent(eventName); }

void ProductAnalyticsWrapper::Log(const std::string& eventName,
                                  const Zelk::Analytics::AnalyticsParameters& parameters) {
    _sdk.ReportEvent(eventName, ToJson(parameters));
}

void ProductAnalyticsWrapper::Revenue(const std::string& productId, double price, const std::string& currency,
                                      const std::string& receipt) {
    // Written before the receipt is parsed, so a purchase with an unreadable receipt still leaves
    // a trace.
    D::Error("[ProductAnalyticsWrapper]", "Revenue currency:", currency, "amount:", price, "product:", productId);
    // The false argument makes a parse failure return a discarded value instead of throwing. Valid
    // JSON such as [] is refused too, and either way no revenue is reported.
    const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw Platform::DataException("[ProductAnalyticsWrapper] The receipt of " + productId +
                                      " is not a JSON object");
    Platform::Analytics::Revenue revenue;
    revenue.price = price;
    revenue.currency = currency;
    revenue.productId = productId;
    revenue.quantity = 1;
    // Fields absent from the receipt go out as empty strings; they don't stop the report.
    revenue.receiptData = ReceiptField(parsed, "Store");
    revenue.transactionId = ReceiptField(parsed, "TransactionID");
    revenue.payload = ReceiptField(parsed, "Payload");
    _sdk.ReportRevenue(revenue);
}

void ProductAnalyticsWrapper::AdRevenue(const std::string& adSourceName, double revenue,
                                        const std::string& currencyCode) {
    // Filled by position, in a different order from this method's parameters: amount, currency,
    // then source.
    _sdk.ReportAdRevenue({revenue, currencyCode, adSourceName});
}

void ProductAnalyticsWrapper::AllowStatisticsSending(bool allowed) { _sdk.SetStatisticsSending(allowed); }

void ProductAnalyticsWrapper::OnApplicationPause(bool pauseStatus) {
    // Repeats of the same state are dropped, so true, true, false gives one pause and one resume.
    // The initial false matches the session that Initialize resumes.
    if (pauseStatus == _actualPauseStatus) return;
    _actualPauseStatus = pauseStatus;
    if (pauseStatus)
        _sdk.PauseSession();
    else
        _sdk.ResumeSession();
}

void ProductAnalyticsWrapper::HandleLog(const std::string& condition, const std::string& stackTrace,
                                        Platform::ELogLevel type) {
    if (type == Platform::ELogLevel::Exception) _sdk.ReportError(condition, stackTrace);
}

void ProductAnalyticsWrapper::Dispose() {
    if (_logToken != 0) _logHook.Unsubscribe(_logToken);
    // Zeroing the token makes a second call harmless and lets a later Initialize subscribe again.
    _logToken = 0;
}

void ProductAnalyticsWrapper::ShowDebug(const std::string& message,
                                        const Zelk::Analytics::AnalyticsParameters& parameters) {
    std::string text = "Analytics: " + message;
    for (const auto& [name, value] : parameters.Entries()) text += "\n" + name + ":" + value.ToText();
    D::Error(text);
}

std::string ProductAnalyticsWrapper::CrashText(std::int64_t unixSeconds, const std::string& text) {
    using namespace std::chrono;
    const sys_seconds time{seconds{unixSeconds}};
    // floor rounds towards the earlier day, so the time of day is never negative: -1 gives
    // 1969-12-31T23:59:59Z, and 90061 gives 1970-01-02T01:01:01Z.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return std::string("Time: ") + stamp + "\nText: " + text;
}
