#pragma once

// Builds the Shared player once per run: from the stored record, or as a new player with the
// starting inventory of "Player" and the character table's start values.

#include "core/time/Clock.h"
#include "economy/store/keys/TradeImplementation/ICohortSettingsDatabase.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/IStartingInventoryProcessor.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Color.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>

class SharedContext;
class SharedEntity;

namespace Ecs::Umpire {
class CharacterDatabase;
}

namespace Saves {

class PlayerSave;

// What PlayerLoaderProcessor keeps.
struct PlayerLoaderProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    Ecs::Umpire::CharacterDatabase& _characters;
    Ecs::IClock& _clock;
    TradeImplementation::ICohortSettingsDatabase& _cohorts;
    Ecs::Umpire::Systems::IStartingInventoryProcessor& _startingInventory;
};

class PlayerLoaderProcessor final : public Platform::Di::IInitializable,
                                    private Platform::Di::Keeps<PlayerLoaderProcessorNeeds> {
public:
    static constexpr const char* NewPlayerLocation = "Location.City";
    static constexpr const char* NewPlayerPreset = "Default";
    static constexpr const char* PlayerCharacter = "Player";

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    // Runs in the project container's initialize pass, after the save file was read into the store.
    // A stored record too short for its version, or of a cohort with no settings row, throws, and the
    // start stops there with no player made.
    void Initialize() override;

    SharedEntity& CreatePlayer();
    SharedEntity& LoadPlayer(const PlayerSave& save);

    // Where the player is and goes: both locations, added or replaced.
    static void SetLocation(SharedEntity& player, const Plan::LocationId& location);

    // Channels of 8 bits scaled to 0..1.
    static Platform::Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

private:
    SharedEntity& NewPlayerEntity();
    // The level of the character table's first "Player" row; throws when the table has none.
    std::int32_t NewPlayerLevel() const;
    // The settings row of a cohort; throws, naming the record, when the table has none.
    const TradeImplementation::CohortSettingsEntry& CohortEntry(TradeImplementation::ECohortType type) const;
};

} // namespace Saves
