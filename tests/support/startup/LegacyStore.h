#pragma once

#include "persistence/dataservice/PlayerPreferencesDataService.h"
#include "persistence/dataservice/SecuredDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "persistence/saves/upgrade/LegacyStoreSettings.h"
#include "persistence/saves/upgrade/UpgradeDataService.h"
#include "platform/engine/Preferences.h"

namespace Support::Startup {

// The tests' own legacy-store password: not the shipped one, which only the content's settings hold.
inline const Ecs::Upgrade::LegacyStoreSettings& TestLegacySettings() {
    static const Ecs::Upgrade::LegacyStoreSettings settings = [] {
        Ecs::Upgrade::LegacyStoreSettings made;
        made.Password = "tests-only-legacy-store-password-0123456789";
        return made;
    }();
    return settings;
}

// What the oldest installs left behind: every value in the scrambled store of one preference entry.
struct LegacyStore {
    Zelk::DataService::BuiltinJsonProvider json;
    Zelk::DataService::PlayerPreferencesDataService inner;
    Zelk::DataService::SecuredDataService store;

    explicit LegacyStore(Platform::Engine::IPreferences& preferences,
                         const Ecs::Upgrade::LegacyStoreSettings& settings = TestLegacySettings())
        : inner(json, preferences), store(Ecs::Upgrade::UpgradeDataService::LegacyStore(settings), inner, json) {}
};

} // namespace Support::Startup
