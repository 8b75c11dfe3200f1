/*
 * Holds plain settings data with small read-only accessors over it. Ranges are tested and clamped
 * on the spot, while the miscellaneous values go through one checked accessor that picks the first
 * row, so a getter throws when the list is empty instead of falling back to the field defaults.
 * The sign-in data is a pair of records handed over in the constructor. No method here alters the
 * stored values.
 */
#pragma once

#include "platform/core/Exception.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace GameSettings {

// A closed range of integers used as a field by map, offer and building settings.
struct IntRange {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    // Both ends are excluded: with Min 1 and Max 3 just 2 passes, and the default range 0..0
    // admits nothing.
    bool Inside(std::int32_t value) const { return Min < value && value < Max; }
    bool InsideOrEqual(std::int32_t value) const { return Min <= value && value <= Max; }
    // With Min 2 and Max 5, 7 gives 5 and 0 gives 2. Min is applied last, so it wins if Min
    // exceeds Max.
    std::int32_t Clamp(std::int32_t value) const { return std::max(Min, std::min(value, Max)); }
};

// Miscellaneous tuning values. Rows are authored per platform, but the running game always reads
// the first row.
class MiscellaneousSettings {
public:
    struct PlatformSpecific {
        std::int32_t Platform = 0;
        bool IsShowDiscordOnMap = false;
        bool IsShowMutantAttackAtEnterToMap = false;
        bool IsShowPurchaseGift = false;
        std::int32_t ShowMotocycleOfferEveryNth = 0;
        float MutantAttackPunishmentResourcesLostPercentage = 0.1f;
        std::int32_t MutantAttackPunishmentResourcesMaximumLostCount = 20;
        std::int32_t FreeChestCooldownDuration = 1200;
        float NoActivityDuration = 120.0f;
    };

    // An empty list is accepted here; the exception comes at the first getter call.
    explicit MiscellaneousSettings(std::vector<PlatformSpecific> settings = {}) : _settings(std::move(settings)) {}

    // The reference points into _settings, so it lasts no longer than this object.
    const PlatformSpecific& Settings() const {
        if (_settings.empty()) throw Platform::Exception("[MiscellaneousSettings] No settings row is authored");
        return _settings.front();
    }

    bool IsShowDiscordOnMap() const { return Settings().IsShowDiscordOnMap; }
    bool IsShowPurchaseGift() const { return Settings().IsShowPurchaseGift; }
    bool IsShowMutantAttackAtEnterToMap() const { return Settings().IsShowMutantAttackAtEnterToMap; }
    // Zero, the field's default, and negative values are raised to 1, so a caller can divide by
    // the result.
    std::int32_t ShowMotocycleOfferEveryNth() const { return std::max(Settings().ShowMotocycleOfferEveryNth, 1); }
    float MutantAttackPunishmentResourcesLostPercentage() const {
        return Settings().MutantAttackPunishmentResourcesLostPercentage;
    }
    std::int32_t MutantAttackPunishmentResourcesMaximumLostCount() const {
        return Settings().MutantAttackPunishmentResourcesMaximumLostCount;
    }
    std::int32_t FreeChestCooldownDuration() const { return Settings().FreeChestCooldownDuration; }
    float NoActivityDuration() const { return Settings().NoActivityDuration; }

private:
    std::vector<PlatformSpecific> _settings;
};

struct PlatformSpecificData {
    std::string PlatformIcon;
    std::string PlatformNameKey;
};

// Platform data for the sign-in button; every platform reads the Android data.
class PlatformSpecificSettings {
public:
    PlatformSpecificSettings(PlatformSpecificData androidData, PlatformSpecificData iosData)
        : _androidData(std::move(androidData)), _iosData(std::move(iosData)) {}

    const PlatformSpecificData& Current() const { return _androidData; }

private:
    PlatformSpecificData _androidData;
    PlatformSpecificData _iosData;
};

} // namespace GameSettings
