#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/di/SignalBus.h"
#include "platform/services/Notifications.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"
#include "services/notifications/local/BinaryNotificationSerializer.h"
#include "services/notifications/local/LocalNotificationsController.h"
#include "services/notifications/local/LocalNotificationsSender.h"
#include "startup/project/ApplicationSignals.h"
#include "support/platform/services/ScriptedServices.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Support::Notifications {

// Texts by key; a key without one reads as itself, as the game's tables do.
class KeyedLocalization final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        const auto found = _texts.find(std::string(domainKey));
        if (found == _texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    void Set(const std::string& key, std::string text) { _texts[key] = std::move(text); }

private:
    std::map<std::string, std::optional<std::string>> _texts;
};

// Markup written out as it stands, so a test reads the texts the sender made.
class PlainFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    explicit PlainFormatter(const Zelk::Localization::ILocalization& localization) : _localization(localization) {}
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return _localization.Find(domainKey).Str(); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return _localization.Find(domain, key).Str();
    }

private:
    const Zelk::Localization::ILocalization& _localization;
};

// The real sender, manager and Android platform over the notification fake and a clock the test
// sets; the file is written where the test says (nowhere by default).
struct NotificationStack {
    using Mode = Zelk::LocalNotification::EOperatingMode;

    explicit NotificationStack(SharedContext& shared, Mode mode = Mode::QueueClearAndReschedule,
                               std::optional<std::filesystem::path> file = std::nullopt,
                               Platform::Services::LocalDateTime now = Platform::Services::LocalDateTime::From(2026, 6,
                                                                                                               1, 12),
                               bool start = true)
        : clock(now), service(clock), sharedProvider(shared),
          platform({service},
                   Zelk::LocalNotification::Android::AndroidNotificationsPlatformSettings{
                       {Zelk::LocalNotification::LocalNotificationChannel("game", "Game", "Reminders")}}),
          bus("Project"), settings{mode, true} {
        // The player's switch: on, as a new game starts, unless the test says otherwise first.
        if (shared.gameSettingsEntity() == nullptr) shared.SetGameSettings(true, true, true, 0);
        if (file)
            serializer = std::make_unique<Zelk::LocalNotification::AndroidBinaryNotificationSerializer>(
                Platform::Di::byHand, *file);
        if (serializer) serializers.push_back(serializer.get());
        controller = std::make_unique<Zelk::LocalNotification::LocalNotificationsController>(
            Zelk::LocalNotification::LocalNotificationsControllerNeeds{platform, serializers, bus, clock}, settings);
        sender = std::make_unique<Zelk::LocalNotification::Android::AndroidLocalNotifications>(
            Zelk::LocalNotification::ALocalNotificationsNeeds{localization, *controller, formatter, clock},
            sharedProvider);
        // A test that sets the phone up first starts the manager itself.
        if (start) controller->Initialize();
    }
    ~NotificationStack() { controller->Dispose(); }

    // The application losing (false) or gaining focus, as the engine tells it.
    void Focus(bool hasFocus) {
        service.InBackground(!hasFocus);
        bus.Fire(Ecs::Installers::OnApplicationFocusSignal{hasFocus});
    }

    // The pending entries of a kind, in list order.
    std::vector<Zelk::LocalNotification::PendingNotificationHandle>
    Pending(Zelk::LocalNotification::ENotificationType type) const {
        std::vector<Zelk::LocalNotification::PendingNotificationHandle> found;
        for (const auto& entry : controller->PendingNotifications())
            if (entry->Notification().Type() == static_cast<std::int32_t>(type)) found.push_back(entry);
        return found;
    }
    const Zelk::LocalNotification::PendingNotificationList& Pending() const {
        return controller->PendingNotifications();
    }
    // What a pending entry says, for tests that check what a feature sent.
    struct Sent {
        std::string Title;
        std::string Body;
        std::int64_t DeliveryTimeOffset = 0;
        Zelk::LocalNotification::ENotificationType Type = Zelk::LocalNotification::ENotificationType::None;
        std::string IntentData;
    };
    // Every pending entry in list order; texts are localized (a key without a text reads as itself).
    std::vector<Sent> PendingNotifications() const {
        std::vector<Sent> all;
        for (const auto& entry : controller->PendingNotifications()) {
            const auto& n = entry->Notification();
            const auto* android = dynamic_cast<const Zelk::LocalNotification::Android::AndroidLocalNotification*>(&n);
            all.push_back({n.Title(), n.Body(), SecondsAhead(entry),
                           static_cast<Zelk::LocalNotification::ENotificationType>(n.Type()),
                           android ? android->InternalNotification().intentData : std::string()});
        }
        return all;
    }

    // Whole seconds from now to the entry's delivery.
    std::int64_t SecondsAhead(const Zelk::LocalNotification::PendingNotificationHandle& entry) const {
        return (entry->Notification().DeliveryTime()->Ticks() - clock.Now().Ticks()) /
               Platform::Services::LocalDateTime::TicksPerSecond;
    }

    Support::Services::ManualLocalClock clock;
    Platform::Services::HeadlessNotifications service;
    ::Shared::SharedContextProvider sharedProvider;
    Zelk::LocalNotification::Android::AndroidNotificationsPlatform platform;
    Platform::Di::SignalBus bus;
    Zelk::LocalNotification::LocalNotificationsController::Settings settings;
    std::unique_ptr<Zelk::LocalNotification::AndroidBinaryNotificationSerializer> serializer;
    std::vector<Zelk::LocalNotification::IPendingNotificationsSerializer*> serializers;
    KeyedLocalization localization;
    PlainFormatter formatter{localization};
    std::unique_ptr<Zelk::LocalNotification::LocalNotificationsController> controller;
    std::unique_ptr<Zelk::LocalNotification::Android::AndroidLocalNotifications> sender;
};

} // namespace Support::Notifications
