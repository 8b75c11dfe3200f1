#include "persistence/saves/PlayerLoaderProcessor.h"

#include "character/CharacterDatabase.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/DropboxRewardSaves.h"
#include "persistence/saves/PlayerSave.h"
#include "platform/core/Exception.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Saves {

void PlayerLoaderProcessor::Initialize() {
    if (_dataService.Has(PlayerSave::Key)) {
        LoadPlayer(_dataService.GetBinaryObject<PlayerSave>(PlayerSave::Key, PlayerSave{}));
    } else {
        CreatePlayer();
    }
}

SharedEntity& PlayerLoaderProcessor::NewPlayerEntity() {
    SharedEntity* player = _shared.CreateEntity();
    player->isPlayer(true);
    return *player;
}

SharedEntity& PlayerLoaderProcessor::CreatePlayer() {
    const std::int32_t level = NewPlayerLevel(); // before anything is made, so a failure leaves no player
    SharedEntity& player = NewPlayerEntity();
    SetLocation(player, Plan::LocationId(NewPlayerLocation));
    player.AddPreset(NewPlayerPreset);
    AddNewPlayerState(player, level);
    AddDropboxRewards(player, PlayerSave{});
    return player;
}

SharedEntity& PlayerLoaderProcessor::LoadPlayer(const PlayerSave& save) {
    const std::int32_t level = NewPlayerLevel();
    SharedEntity& player = NewPlayerEntity();
    player.AddLocation(save.Location);
    player.AddCurrentLocation(save.LastLocation);
    player.AddPreset(save.Preset);
    // Until the record keeps them, a loaded player has a new player's look, sheet and arena state, and
    // starts where the location puts a player without a stored position.
    AddNewPlayerState(player, level);
    AddDropboxRewards(player, save);
    return player;
}

std::int32_t PlayerLoaderProcessor::NewPlayerLevel() const {
    // Read through the table's rows: the save library takes the character table as data only.
    for (const Ecs::Umpire::CharacterEntry& entry : _characters.Characters()) {
        if (entry.Id != PlayerCharacter) continue;
        if (entry.Character.empty() || entry.Character.front() == nullptr) break;
        return entry.Character.front()->Level;
    }
    throw Platform::DataException("[PlayerLoaderProcessor] The character table has no row of \"" +
                                  std::string(PlayerCharacter) + "\"");
}

void PlayerLoaderProcessor::AddNewPlayerState(SharedEntity& player, std::int32_t level) {
    player.AddSkin(true, 1, 1, FromBytes(250, 206, 153, 255), FromBytes(120, 45, 30, 255));

    const Ecs::Umpire::CharacterStatus& status = _characters.CharacterStartStatus();
    player.ReplaceSaveCharacter(level, static_cast<float>(status.Health), 0.0f, static_cast<float>(status.Hunger),
                                static_cast<float>(status.Psyche), static_cast<float>(status.Stamina),
                                static_cast<float>(status.Thirst), {});
    player.ReplaceMutations(std::make_shared<std::vector<Ecs::Shared::MutationElement>>());
    _shared.ReplaceArenaState(Ecs::Shared::EArenaState::None);

    player.AddPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    player.AddRotation(0.0f);
}

void PlayerLoaderProcessor::SetLocation(SharedEntity& player, const Plan::LocationId& location) {
    player.ReplaceLocation(location);
    player.ReplaceCurrentLocation(location);
}

Platform::Color PlayerLoaderProcessor::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    constexpr float scale = 255.0f;
    return Platform::Color{r / scale, g / scale, b / scale, a / scale};
}

} // namespace Saves
