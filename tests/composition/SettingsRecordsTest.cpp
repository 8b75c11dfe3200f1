// The small settings records the content ships: read with their values, refused when a value is
// wrong, and bound where their rows name them.

#include "composition/SettingsRecords.h"
#include "composition/ManifestReading.h"
#include "composition/ProjectContent.h"
#include "composition/ProjectPrefabsInstaller.h"
#include "composition/ProjectSettingsInstaller.h"
#include "creatures/CreatureSettings.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "services/settings/GameSettings.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

namespace Records = Ecs::Bootstrap::SettingsRecords;
using Ecs::Bootstrap::ProjectContent;

// One load serves all the tests here, and repeated calls return the same object, so a record's
// address can be compared with what a container resolves.
const ProjectContent& Shipped() {
    static const ProjectContent project = ProjectContent::Load(VARNHOLT_CONTENT_DIR);
    return project;
}

TEST(SettingsRecordsTest, TheShippedRecordsLoadWithTheirValues) {
    const ProjectContent& project = Shipped();
    const GameSettings::MiscellaneousSettings& misc = *project.Miscellaneous;
    const Ecs::Games::PetCompanionSettings& pet = *project.PetCompanion;
    const Ecs::Games::RadarSettings& radar = *project.Radar;
    const Ui::Hud::ScaleAnimationSettings& scale = *project.ScaleAnimation;
    // Enums, flags, counts and fractions are all turned into floats so that one loop can compare
    // them; a flag becomes 1 or 0.
    const struct {
        // Printed when a value differs; nothing is looked up by it.
        const char* field;
        float value;
        float expected;
    } cases[] = {
        {"Miscellaneous.Platform", static_cast<float>(misc.Settings().Platform), 0.0f},
        {"Miscellaneous.IsShowDiscordOnMap", misc.IsShowDiscordOnMap() ? 1.0f : 0.0f, 0.0f},
        {"Miscellaneous.IsShowMutantAttackAtEnterToMap", misc.IsShowMutantAttackAtEnterToMap() ? 1.0f : 0.0f, 1.0f},
        {"Miscellaneous.IsShowPurchaseGift", misc.IsShowPurchaseGift() ? 1.0f : 0.0f, 1.0f},
        // Stored as 0, read as at least 1.
        {"Miscellaneous.ShowMotocycleOfferEveryNth", static_cast<float>(misc.ShowMotocycleOfferEveryNth()), 1.0f},
        {"Miscellaneous.MutantAttackPunishmentResourcesLostPercentage",
         misc.MutantAttackPunishmentResourcesLostPercentage(), 0.1f},
        {"Miscellaneous.MutantAttackPunishmentResourcesMaximumLostCount",
         static_cast<float>(misc.MutantAttackPunishmentResourcesMaximumLostCount()), 20.0f},
        {"Miscellaneous.FreeChestCooldownDuration", static_cast<float>(misc.FreeChestCooldownDuration()), 1200.0f},
        {"Miscellaneous.NoActivityDuration", misc.NoActivityDuration(), 120.0f},
        {"PetCompanion.AllowedDistanceFromPlayer", pet.AllowedDistanceFromPlayer, 8.0f},
        {"PetCompanion.OffsetFromPlayer.x", pet.OffsetFromPlayer.x, 1.5f},
        {"PetCompanion.OffsetFromPlayer.y", pet.OffsetFromPlayer.y, -1.5f},
        {"Radar.Radius", radar.Radius, 10.0f},
        {"Radar.RadarUiRadius", radar.RadarUiRadius, 120.0f},
        // Opaque near the centre, fading out over the last fifth to the rim.
        {"Radar.TransparencyIntensity(0.5)", radar.TransparencyIntensity.Evaluate(0.5f), 1.0f},
        {"Radar.TransparencyIntensity(0.9)", radar.TransparencyIntensity.Evaluate(0.9f), 0.5f},
        {"Radar.TransparencyIntensity(1)", radar.TransparencyIntensity.Evaluate(1.0f), 0.0f},
        {"ScaleAnimation.Duration", scale.Duration, 1.0f},
        // A press dips the button and brings it back to its own size.
        {"ScaleAnimation.Curve(0)", scale.Curve.Evaluate(0.0f), 1.0f},
        {"ScaleAnimation.Curve(0.5)", scale.Curve.Evaluate(0.5f), 0.9f},
        {"ScaleAnimation.Curve(1)", scale.Curve.Evaluate(1.0f), 1.0f},
    };
    // The tolerance absorbs rounding in fractions and curve results. At 0.9 the radar curve is
    // halfway through its fade from 0.8 to 1, hence 0.5. For a large count the check is in effect
    // exact: near 1200, neighbouring floats lie about 0.0001 apart, more than the tolerance.
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-5f) << c.field;
    // The record holds an Android and an Ios entry, and Current() is expected to choose the
    // Android one where these tests run.
    EXPECT_EQ(project.PlatformSpecific->Current().PlatformIcon, "platform_android");
    EXPECT_EQ(project.PlatformSpecific->Current().PlatformNameKey, "PlatformName_Android");
}

// Every reader refuses a wrong value naming the file and the field, so no record falls back to a
// default the content did not give.
TEST(SettingsRecordsTest, AWrongValueIsRefusedNamingTheFileAndTheField) {
    using Read = std::function<void(const nlohmann::json&)>;
    // The lambdas give five readers with different results one signature, so a single table can
    // drive them. The result is discarded because only the refusal counts. Each passes its own
    // short file name, so a message can match only if the reader repeats the name it was given.
    const Read misc = [](const nlohmann::json& d) { (void)Records::ReadMiscellaneous(d, "m.json"); };
    const Read platform = [](const nlohmann::json& d) { (void)Records::ReadPlatformSpecific(d, "p.json"); };
    const Read pet = [](const nlohmann::json& d) { (void)Records::ReadPetCompanion(d, "pet.json"); };
    const Read radar = [](const nlohmann::json& d) { (void)Records::ReadRadar(d, "r.json"); };
    const Read scale = [](const nlohmann::json& d) { (void)Records::ReadScaleAnimation(d, "s.json"); };
    // The inside of a settings row with one field left out,
    // MutantAttackPunishmentResourcesLostPercentage. It has no braces and no trailing comma, so a
    // case can close it as it is (field missing), append 1.5 (outside 0..1), or append a good 0.1
    // and an unknown field. A field newly required by the reader must be added here too, or these
    // cases may fail for that field instead.
    const std::string row = R"("Platform": 0, "IsShowDiscordOnMap": false, "IsShowMutantAttackAtEnterToMap": false,
        "IsShowPurchaseGift": false, "ShowMotocycleOfferEveryNth": 0, "MutantAttackPunishmentResourcesMaximumLostCount": 20,
        "FreeChestCooldownDuration": 1200, "NoActivityDuration": 120)";
    // A complete Android entry, so that the platform cases can fail only over Ios: once because it
    // is absent, once because its icon name is empty.
    const std::string android = R"("Android": {"PlatformIcon": "a", "PlatformNameKey": "A"})";
    const struct {
        // A reference to one of the named readers above, so the table copies no function objects.
        const Read& read;
        // The texts are meant to break one rule at a time. In the radar curve [[0, 1], [0, 0]],
        // for instance, both keys are at time 0, so the second does not rise above the first and
        // key [1] is refused.
        std::string text;
        // The whole message: file, path of the field, reason. The path includes list indexes and
        // nested names, as in Settings[0].Extra or Ios.PlatformIcon, so a change to the wording of
        // a reader's error has to be made here as well.
        std::string error;
    } cases[] = {
        {misc, R"({"Settings": []})", "m.json, field \"Settings\": expected at least one row"},
        {misc, R"({})", "m.json, field \"Settings\": missing"},
        {misc, R"({"Settings": [{)" + row + "}]}",
         "m.json, field \"Settings[0].MutantAttackPunishmentResourcesLostPercentage\": missing"},
        {misc, R"({"Settings": [{)" + row + R"(, "MutantAttackPunishmentResourcesLostPercentage": 1.5}]})",
         "m.json, field \"Settings[0].MutantAttackPunishmentResourcesLostPercentage\": expected a share in 0..1"},
        {misc, R"({"Settings": [{)" + row + R"(, "MutantAttackPunishmentResourcesLostPercentage": 0.1, "Extra": 1}]})",
         "m.json, field \"Settings[0].Extra\": unknown field"},
        {platform, "{" + android + "}", "p.json, field \"Ios\": missing"},
        {platform, "{" + android + R"(, "Ios": {"PlatformIcon": "", "PlatformNameKey": "I"}})",
         "p.json, field \"Ios.PlatformIcon\": expected an icon name"},
        {pet, R"({"AllowedDistanceFromPlayer": 8, "OffsetFromPlayer": [1, 2, 3]})",
         "pet.json, field \"OffsetFromPlayer\": expected [x, y], found 3 numbers"},
        {pet, R"({"AllowedDistanceFromPlayer": -1, "OffsetFromPlayer": [1, 2]})",
         "pet.json, field \"AllowedDistanceFromPlayer\": expected zero or more metres"},
        {radar, R"({"Radius": 0, "RadarUiRadius": 120, "TransparencyIntensity": [[0, 1]]})",
         "r.json, field \"Radius\": expected metres above zero"},
        {radar, R"({"Radius": 10, "RadarUiRadius": 120, "TransparencyIntensity": [[0, 1], [0, 0]]})",
         "r.json, field \"TransparencyIntensity\": key [1]: times must rise"},
        {scale, R"({"Duration": 0, "Curve": [[0, 1]]})", "s.json, field \"Duration\": expected seconds above zero"},
        {scale, R"({"Duration": 1})", "s.json, field \"Curve\": missing"},
    };
    for (const auto& c : cases) {
        // Set again for each case, so an accepted text shows up as "(accepted)" and not as the
        // error of the case before it.
        std::string error = "(accepted)";
        try {
            // The text itself must be well-formed JSON: a parse error of the JSON library is not a
            // DataException and would leave the test instead of being compared.
            c.read(nlohmann::json::parse(c.text));
        } catch (const Platform::DataException& e) {
            error = e.what();
        }
        // The input text is printed with a mismatch, since the cases have no names.
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// The project's settings and configuration installers, filled from the shipped content, bind the
// records the project's services and every scene take.
TEST(SettingsRecordsTest, TheProjectInstallersBindTheShippedRecords) {
    const ProjectContent& project = Shipped();
    auto settings = std::make_shared<Ecs::ProjectSettingsInstaller>();
    // The installers are filled before they are installed, because what they bind comes from the
    // fields that are set here.
    project.FillSettings(*settings);
    auto prefabs = std::make_shared<Ecs::ProjectPrefabsInstaller>();
    project.FillPrefabs(*prefabs);
    Platform::Di::Container container("Project");
    container.Install(prefabs);
    container.Install(settings);
    // The container is built once both installers are in, and before anything is resolved from it.
    container.Build();
    // Addresses are compared, not values: the container must hand out the very records the project
    // content owns, so a service and the content cannot hold differing copies. The first two
    // records come from the settings installer, the last two from the prefabs installer.
    EXPECT_EQ(&container.Resolve<GameSettings::MiscellaneousSettings>(), project.Miscellaneous.get());
    EXPECT_EQ(&container.Resolve<GameSettings::PlatformSpecificSettings>(), project.PlatformSpecific.get());
    EXPECT_EQ(&container.Resolve<Ecs::Games::PetCompanionSettings>(), project.PetCompanion.get());
    EXPECT_EQ(&container.Resolve<Ui::Offers::Database::OfferSettingsDatabase>(), project.OfferSettings.get());
}

// The rows that waited for these records, and the take-all controller whose container binds with
// the item transfer, now bind in their scenes.
TEST(SettingsRecordsTest, TheRowsThatWaitedForTheRecordsBind) {
    // Each case is a pair because a class can have a row under more than one installer:
    // ScaleAnimationSettings is checked for both the gameplay and the map prefabs, and a row bound
    // in one scene says nothing about the other.
    const struct {
        const char* installer;
        // Must be spelled as the manifest has it, which for some classes includes a namespace, as
        // in GameSettings.MiscellaneousSettings.
        const char* className;
    } cases[] = {
        {"ProjectSettingsInstaller", "GameSettings.MiscellaneousSettings"},
        {"ProjectSettingsInstaller", "GameSettings.PlatformSpecificSettings"},
        {"ProjectPrefabsInstaller", "PetCompanionSettings"},
        {"ProjectPrefabsInstaller", "VipDatabase"},
        {"ProjectPrefabsInstaller", "OfferSettingsDatabase"},
        {"SaveProjectInstaller", "BackpackOfferLoadProcessor"},
        {"SaveProjectInstaller", "BackpackOfferSaveProcessor"},
        {"GameplayPrefabsInstaller", "RadarSettings"},
        {"GameplayPrefabsInstaller", "ScaleAnimationSettings"},
        {"GameplayPrefabsInstaller", "ActionsDatabase"},
        {"GameplayPrefabsInstaller", "AnimationsDatabase"},
        {"MapPrefabsInstaller", "ScaleAnimationSettings"},
        {"GameplayInstaller", "PetNpcBuilder"},
        {"GameplayInstaller", "ScaleButtonPanelBuilder"},
        {"GameplayInstaller", "TakeAllController"},
        {"MapInstaller", "ScaleButtonPanelBuilder"},
    };
    for (const auto& c : cases) {
        // Both names go into the trace, since a class name alone would not tell the
        // ScaleButtonPanelBuilder of the gameplay from that of the map.
        SCOPED_TRACE(std::string(c.installer) + " " + c.className);
        const Composition::InstallerManifest* manifest = CompositionTests::GameManifest(c.installer);
        // An unknown installer or a class without a row ends the test at once, as the pointer is
        // dereferenced next. The cases after it are then not checked.
        ASSERT_NE(manifest, nullptr);
        const Composition::ManifestRow* row = CompositionTests::FindRow(*manifest, c.className);
        ASSERT_NE(row, nullptr);
        // A row can be listed without being bound, so finding it is not enough: its bound member
        // must be set as well. This reads the manifest alone; no container is built. A failure
        // here does not stop the loop, so one run names all the rows still unbound.
        EXPECT_NE(row->bound, nullptr);
    }
}

} // namespace
