/*
 * Turns the notification settings document into one shared asset and binds the local notification
 * services in a container. The two settings bindings resolve that asset only when they are made,
 * and each gives out its own object built from one half of it. Install does not bind the asset, so
 * the container must be able to resolve it by then.
 */
#include "composition/LocalNotificationInstaller.h"

#include "services/databases/ContentFields.h"
#include "services/notifications/local/BinaryNotificationSerializer.h"
#include "services/notifications/local/LocalNotificationsSender.h"

#include <nlohmann/json.hpp>

namespace Zelk::LocalNotification {

namespace {

using ::Databases::Content::Fields;

struct ModeName {
    const char* name;
    EOperatingMode value;
};
// The document's "Mode" text is looked up here, so "Queue" gives EOperatingMode::Queue. A new mode
// needs a row before content can name it; the style and privacy tables work the same way.
constexpr ModeName Modes[] = {
    {"NoQueue", EOperatingMode::NoQueue},
    {"Queue", EOperatingMode::Queue},
    {"QueueAndClear", EOperatingMode::QueueAndClear},
    {"QueueClearAndReschedule", EOperatingMode::QueueClearAndReschedule},
};
struct StyleName {
    const char* name;
    NotificationStyle value;
};
constexpr StyleName Styles[] = {
    {"None", NotificationStyle::None},
    {"NoSound", NotificationStyle::NoSound},
    {"Default", NotificationStyle::Default},
    {"Popup", NotificationStyle::Popup},
};
struct PrivacyName {
    const char* name;
    PrivacyMode value;
};
constexpr PrivacyName Privacies[] = {
    {"Secret", PrivacyMode::Secret},
    {"Private", PrivacyMode::Private},
    {"Public", PrivacyMode::Public},
};

} // namespace

std::shared_ptr<LocalNotificationSettingsAsset> LocalNotificationSettingsAsset::Read(const nlohmann::json& document,
                                                                                     const std::string& fileName) {
    Fields root(document, fileName);
    auto asset = std::make_shared<LocalNotificationSettingsAsset>();
    root.RequiredEnum("Mode", asset->Controller.Mode, Modes, "operating mode");
    root.Required("AutoBadging", asset->Controller.AutoBadging);
    // A document without the key is refused before the list is read; a list that is there but
    // empty passes this check.
    if (!root.Has("Channels")) root.Refuse("Channels", "missing");
    root.Objects("Channels", [&asset](Fields& fields) {
        // The channel is appended first and filled in place, and the reference is used only within
        // this call, before another append could move it.
        LocalNotificationChannel& channel = asset->Android.Channels.emplace_back();
        fields.Required("Id", channel.Id);
        fields.Required("Name", channel.Name);
        fields.Required("Description", channel.Description);
        fields.Required("ShowsBadge", channel.ShowsBadge);
        fields.Required("ShowLights", channel.ShowLights);
        fields.Required("Vibrates", channel.Vibrates);
        fields.Required("HighPriority", channel.HighPriority);
        fields.RequiredEnum("Style", channel.Style, Styles, "notification style");
        fields.RequiredEnum("Privacy", channel.Privacy, Privacies, "privacy mode");
        // An Id that is present but written as "" is refused too, not just a missing one.
        if (channel.Id.empty()) fields.Refuse("Id", "expected a channel id");
    });
    // Closes the reading of the document, so a new root field has to be read above this call.
    root.Done();
    return asset;
}

void LocalNotificationInstaller::Install(Platform::Di::Container& container) {
    // Uses the container of the inject context instead of capturing the one given to Install, so
    // the binding keeps no reference to that parameter.
    container.Bind<LocalNotificationsController::Settings>().FromMethod([](const Platform::Di::InjectContext& c) {
        return std::make_unique<LocalNotificationsController::Settings>(
            c.container.Resolve<LocalNotificationSettingsAsset>().Controller);
    });
    container.Bind<Android::AndroidNotificationsPlatformSettings>().FromMethod(
        [](const Platform::Di::InjectContext& c) {
            return std::make_unique<Android::AndroidNotificationsPlatformSettings>(
                c.container.Resolve<LocalNotificationSettingsAsset>().Android);
        });
    container.Bind<AndroidBinaryNotificationSerializer>();
    container.Bind<Android::AndroidNotificationsPlatform>();
    container.Bind<Android::AndroidLocalNotifications>();
    container.Bind<LocalNotificationsController>();
}

} // namespace Zelk::LocalNotification
