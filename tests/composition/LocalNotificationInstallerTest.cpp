// The local notifications' installer: its two settings read from the shipped content, refused when
// a value is wrong, and the project binding the manager, platform and sender from them.

#include "composition/LocalNotificationInstaller.h"
#include "composition/ManifestReading.h"
#include "composition/ProjectContent.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Zelk::LocalNotification::EOperatingMode;
using Zelk::LocalNotification::LocalNotificationSettingsAsset;

// Reads the real content directory, so editing the shipped notification settings can fail this
// test without any change in code.
TEST(LocalNotificationInstallerTest, TheShippedSettingsQueueClearAndRescheduleOnOneChannel) {
    const auto project = Ecs::Bootstrap::ProjectContent::Load(VARNHOLT_CONTENT_DIR);
    ASSERT_NE(project.LocalNotifications, nullptr);
    EXPECT_EQ(project.LocalNotifications->Controller.Mode, EOperatingMode::QueueClearAndReschedule);
    EXPECT_TRUE(project.LocalNotifications->Controller.AutoBadging);
    // Fatal, because the next line indexes the first channel and must not run on an empty list.
    ASSERT_EQ(project.LocalNotifications->Android.Channels.size(), 1u);
    EXPECT_EQ(project.LocalNotifications->Android.Channels[0].Id, "game_channel");

    // The installer hands both settings on from the asset.
    Platform::Di::Container container("Project");
    // The asset is bound before the installer runs, and the container is built before the first
    // Resolve. No other project bindings are present, so the installer has to manage with the
    // asset alone.
    container.BindInstance(*project.LocalNotifications);
    Zelk::LocalNotification::LocalNotificationInstaller::Install(container);
    container.Build();
    EXPECT_EQ(container.Resolve<Zelk::LocalNotification::LocalNotificationsController::Settings>().Mode,
              EOperatingMode::QueueClearAndReschedule);
    EXPECT_EQ(
        container.Resolve<Zelk::LocalNotification::Android::AndroidNotificationsPlatformSettings>().Channels.at(0).Name,
        project.LocalNotifications->Android.Channels[0].Name);
}

TEST(LocalNotificationInstallerTest, AWrongValueIsRefusedNamingTheFileAndTheField) {
    // The channel fields that every case shares, without braces or an Id. Each case puts its own
    // Id in front, so its single wrong field is the only thing to refuse.
    const std::string channel = R"("Name": "N", "Description": "D", "ShowsBadge": true, "ShowLights": false,
        "Vibrates": true, "HighPriority": false, "Style": "Popup", "Privacy": "Public")";
    // Each expected error gives the file name, then the path of the field. A field inside a list
    // carries its index, as in "Channels[0].Id".
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"Mode": "Sometimes", "AutoBadging": true, "Channels": []})",
         "n.json, field \"Mode\": unknown operating mode \"Sometimes\""},
        {R"({"Mode": "Queue", "AutoBadging": true})", "n.json, field \"Channels\": missing"},
        {R"({"Mode": "Queue", "AutoBadging": true, "Channels": [{"Id": "", )" + channel + "}]}",
         "n.json, field \"Channels[0].Id\": expected a channel id"},
        {R"({"Mode": "Queue", "AutoBadging": true, "Channels": [{"Id": "c", "Loud": 1, )" + channel + "}]}",
         "n.json, field \"Channels[0].Loud\": unknown field"},
        {R"({"Mode": "Queue", "AutoBadging": true, "Channels": [], "Extra": 0})",
         "n.json, field \"Extra\": unknown field"},
    };
    for (const auto& c : cases) {
        // This text remains if Read throws nothing, so a wrongly accepted value shows up plainly
        // in the comparison. Only DataException is caught: a JSON syntax slip in a case raises the
        // parser's own exception and is not taken for a refusal.
        std::string error = "(accepted)";
        try {
            (void)LocalNotificationSettingsAsset::Read(nlohmann::json::parse(c.text), "n.json");
        } catch (const Platform::DataException& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(LocalNotificationInstallerTest, TheProjectRowsBind) {
    const struct {
        const char* installer;
        const char* className;
    } cases[] = {
        {"ProjectInstaller", "LocalNotificationInstaller"},
        {"ProjectSettingsInstaller", "Zelk.LocalNotification.LocalNotificationSettingsAsset"},
    };
    // The trace names the current case in any failure. The ASSERT checks leave the whole test, so
    // a missing manifest or row in the first case means the second is not tried.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installer) + " " + c.className);
        const Composition::InstallerManifest* manifest = CompositionTests::GameManifest(c.installer);
        ASSERT_NE(manifest, nullptr);
        const Composition::ManifestRow* row = CompositionTests::FindRow(*manifest, c.className);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->bound, nullptr);
    }
}

} // namespace
