#pragma once

// Least form of the player loader: the Shared player from the stored record's leading fields, or a
// new player. The full record (inventory, character sheet, stored look and position, arena and offer
// state) and the new player's inventory, cohort and first-run time come with the player save.

#include "persistence/dataservice/IDataService.h"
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

class PlayerLoaderProcessor final : public Platform::Di::IInitializable {
public:
    static constexpr const char* NewPlayerLocation = "Location.City";
    static constexpr const char* NewPlayerPreset = "Default";
    static constexpr const char* PlayerCharacter = "Player";

    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Platform::Di::IInitializable>,
                                Zelk::DataService::IDataService&, SharedContext&, Ecs::Umpire::CharacterDatabase&>;

    PlayerLoaderProcessor(Zelk::DataService::IDataService& dataService, SharedContext& shared,
                          Ecs::Umpire::CharacterDatabase& characters)
        : _dataService(dataService), _shared(shared), _characters(characters) {}

    // Runs in the project container's initialize pass, after the save file was read into the store.
    // A stored record too short for its version throws, and the start stops there.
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
    // What the record read so far does not carry, as a new player has it.
    void AddNewPlayerState(SharedEntity& player, std::int32_t level);

    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
    Ecs::Umpire::CharacterDatabase& _characters;
};

} // namespace Saves
