/*
 * Turns five small JSON documents into settings objects that the caller shares. Each reader wraps
 * its document in a Fields, pulls the values by name, tests their ranges and calls Done last,
 * after every field has been asked for. Values are stored first and tested after, and the finished
 * object leaves the reader only after Done. The readers keep no state between calls, so they may
 * run in any order.
 */
#include "composition/SettingsRecords.h"

#include "creatures/CreatureSettings.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "services/settings/GameSettings.h"
#include "ui/framework/styles/ContentCurve.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace Ecs::Bootstrap::SettingsRecords {

namespace {

using ::Databases::Content::Fields;

// [x, y].
Platform::Vector2 ReadVector2(Fields& fields, std::string_view name) {
    // The length is tested before the indexing, which counts on Refuse not returning: [1.5, 2]
    // gives {1.5, 2}, while [1, 2, 3] is refused with "found 3 numbers".
    std::vector<float> axes;
    fields.Required(name, axes);
    if (axes.size() != 2) fields.Refuse(name, "expected [x, y], found " + std::to_string(axes.size()) + " numbers");
    return {axes[0], axes[1]};
}

// Has comes before the dereference of Object, so an absent object is refused under its own name.
// The nested Fields takes the root's file and the object's path, so its refusals point inside the
// object, and it needs a Done of its own besides the root's.
GameSettings::PlatformSpecificData ReadPlatformData(Fields& root, std::string_view name) {
    if (!root.Has(name)) root.Refuse(name, "missing");
    Fields fields(*root.Object(name), root.Where(), root.Path(name));
    GameSettings::PlatformSpecificData data;
    fields.Required("PlatformIcon", data.PlatformIcon);
    fields.Required("PlatformNameKey", data.PlatformNameKey);
    // A field can be present and still hold an empty string, so emptiness is tested apart from
    // Required.
    if (data.PlatformIcon.empty()) fields.Refuse("PlatformIcon", "expected an icon name");
    if (data.PlatformNameKey.empty()) fields.Refuse("PlatformNameKey", "expected a localization key");
    fields.Done();
    return data;
}

} // namespace

std::shared_ptr<GameSettings::MiscellaneousSettings> ReadMiscellaneous(const nlohmann::json& document,
                                                                       const std::string& fileName) {
    Fields root(document, fileName);
    // An absent list is refused here and an empty one after the rows are read, so the two cases
    // get different messages.
    if (!root.Has("Settings")) root.Refuse("Settings", "missing");
    std::vector<GameSettings::MiscellaneousSettings::PlatformSpecific> rows;
    root.Objects("Settings", [&rows](Fields& fields) {
        // The reference is good only within this call: the next row's emplace_back may move the
        // vector's storage.
        auto& row = rows.emplace_back();
        fields.Required("Platform", row.Platform);
        fields.Required("IsShowDiscordOnMap", row.IsShowDiscordOnMap);
        fields.Required("IsShowMutantAttackAtEnterToMap", row.IsShowMutantAttackAtEnterToMap);
        fields.Required("IsShowPurchaseGift", row.IsShowPurchaseGift);
        fields.Required("ShowMotocycleOfferEveryNth", row.ShowMotocycleOfferEveryNth);
        fields.Required("MutantAttackPunishmentResourcesLostPercentage",
                        row.MutantAttackPunishmentResourcesLostPercentage);
        fields.Required("MutantAttackPunishmentResourcesMaximumLostCount",
                        row.MutantAttackPunishmentResourcesMaximumLostCount);
        fields.Required("FreeChestCooldownDuration", row.FreeChestCooldownDuration);
        fields.Required("NoActivityDuration", row.NoActivityDuration);
        const float lost = row.MutantAttackPunishmentResourcesLostPercentage;
        // The negated form also refuses NaN, which fails both comparisons; 0 and 1 themselves
        // pass.
        if (!(lost >= 0.0f && lost <= 1.0f))
            fields.Refuse("MutantAttackPunishmentResourcesLostPercentage", "expected a share in 0..1");
        if (row.MutantAttackPunishmentResourcesMaximumLostCount < 0)
            fields.Refuse("MutantAttackPunishmentResourcesMaximumLostCount", "expected zero or more");
        if (row.FreeChestCooldownDuration < 0) fields.Refuse("FreeChestCooldownDuration", "expected zero or more");
        // Zero is refused here, unlike the cooldown above, and so is NaN.
        if (!(row.NoActivityDuration > 0.0f)) fields.Refuse("NoActivityDuration", "expected seconds above zero");
    });
    if (rows.empty()) root.Refuse("Settings", "expected at least one row");
    root.Done();
    return std::make_shared<GameSettings::MiscellaneousSettings>(std::move(rows));
}

std::shared_ptr<GameSettings::PlatformSpecificSettings> ReadPlatformSpecific(const nlohmann::json& document,
                                                                             const std::string& fileName) {
    Fields root(document, fileName);
    // Both platforms' objects are required, whichever platform the game runs on.
    GameSettings::PlatformSpecificData android = ReadPlatformData(root, "Android");
    GameSettings::PlatformSpecificData ios = ReadPlatformData(root, "Ios");
    root.Done();
    return std::make_shared<GameSettings::PlatformSpecificSettings>(std::move(android), std::move(ios));
}

std::shared_ptr<Ecs::Games::PetCompanionSettings> ReadPetCompanion(const nlohmann::json& document,
                                                                   const std::string& fileName) {
    Fields fields(document, fileName);
    auto settings = std::make_shared<Ecs::Games::PetCompanionSettings>();
    fields.Required("AllowedDistanceFromPlayer", settings->AllowedDistanceFromPlayer);
    // A distance of zero passes; a negative one and NaN don't.
    if (!(settings->AllowedDistanceFromPlayer >= 0.0f))
        fields.Refuse("AllowedDistanceFromPlayer", "expected zero or more metres");
    settings->OffsetFromPlayer = ReadVector2(fields, "OffsetFromPlayer");
    fields.Done();
    return settings;
}

std::shared_ptr<Ecs::Games::RadarSettings> ReadRadar(const nlohmann::json& document, const std::string& fileName) {
    Fields fields(document, fileName);
    auto settings = std::make_shared<Ecs::Games::RadarSettings>();
    fields.Required("Radius", settings->Radius);
    fields.Required("RadarUiRadius", settings->RadarUiRadius);
    Ui::Styles::ReadCurve(fields, "TransparencyIntensity", settings->TransparencyIntensity);
    // Written as a negated "above zero" so that NaN is refused along with zero and negative radii.
    if (!(settings->Radius > 0.0f)) fields.Refuse("Radius", "expected metres above zero");
    if (!(settings->RadarUiRadius > 0.0f)) fields.Refuse("RadarUiRadius", "expected units above zero");
    fields.Done();
    return settings;
}

std::shared_ptr<Ui::Hud::ScaleAnimationSettings> ReadScaleAnimation(const nlohmann::json& document,
                                                                    const std::string& fileName) {
    Fields fields(document, fileName);
    auto settings = std::make_shared<Ui::Hud::ScaleAnimationSettings>();
    fields.Required("Duration", settings->Duration);
    Ui::Styles::ReadCurve(fields, "Curve", settings->Curve);
    // Zero, negative values and NaN all fail this test.
    if (!(settings->Duration > 0.0f)) fields.Refuse("Duration", "expected seconds above zero");
    fields.Done();
    return settings;
}

} // namespace Ecs::Bootstrap::SettingsRecords
