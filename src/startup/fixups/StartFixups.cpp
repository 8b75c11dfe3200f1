/*
 * Sends the player of a damaged, restored or interrupted save back to the base by overwriting
 * components on the shared scene and player entities. Each processor first gets the player from
 * PlayerOf and returns without changes when that gives null. RaidDeathPreload (Order 10000) has to
 * run before ReplaceSceneAfterRaidPreload (12000): both recognise a raid by the player's current
 * location, and the second one overwrites it. With the orders swapped, a dead player would reach
 * the base unhealed.
 */
#include "startup/fixups/StartFixups.h"

#include "character/Character.h"
#include "character/CharacterDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "items/use/backpack/BackpackDamage.h"
#include "services/logging/D.h"

#include <algorithm>
#include <climits>
#include <string>

namespace Ecs {

namespace StartFixups {

constexpr const char* BaseLocation = "Location.Base";
constexpr const char* BaseScene = "Base";
constexpr const char* CityLocation = "Location.City";
constexpr const char* CityTutorial = "Tutorial.Location.City";
constexpr const char* PlayerRow = "Player";
// The index a tutorial holds once it is over.
constexpr int CompleteTutorialIndex = INT_MAX;

// The player, when the save has one and a Scene entity too; otherwise one error and none, so a
// damaged save starts as it stands instead of stopping the start.
SharedEntity* PlayerOf(SharedContext& shared, const char* tag) {
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) {
        D::Error(tag, "The save has no player with a location; nothing is moved");
        return nullptr;
    }
    // Checked here although only the player is returned, because callers go on to replace the
    // scene. RaidDeathPreload shares the check, so without a scene entity it does not heal either.
    if (shared.sceneEntity() == nullptr) {
        D::Error(tag, "The save has no scene entity; nothing is moved");
        return nullptr;
    }
    return player;
}

// Scene, current location and location change together so that they agree on the base. The
// position is left alone; a caller that needs a new one sets it itself.
void MoveToBase(SharedContext& shared, SharedEntity& player) {
    shared.ReplaceScene(Zelk::Scenes::SceneId(BaseScene));
    player.ReplaceCurrentLocation(Plan::LocationId(BaseLocation));
    player.ReplaceLocation(Plan::LocationId(BaseLocation));
}

// Reads the current location unchecked, so the player must have come through PlayerOf. A location
// with no map entity, or with one that has no point type, counts as no raid.
bool IsRaidPoint(MapContext& map, const SharedEntity& player) {
    const MapEntity* point = GetEntityWithName(map, player.currentLocation().Name.Value());
    return point != nullptr && point->hasMapPointType() && point->mapPointType().Type == Maps::EMapPointType::Raid;
}

} // namespace StartFixups

void ReturnPlayerToBaseServerSaveLoadProcessor::Load() {
    SharedContext& shared = _shared.Context();
    SharedEntity* player = StartFixups::PlayerOf(shared, "[ReturnPlayerToBaseServerSaveLoadProcessor]");
    if (player == nullptr) return;
    const std::string& location = player->currentLocation().Name.Value();
    // In these two places the saved position is kept as well.
    if (location == StartFixups::CityLocation || location == StartFixups::BaseLocation) return;
    StartFixups::MoveToBase(shared, *player);
    // The old coordinates belong to the location just left, and MoveToBase does not touch them.
    player->ReplacePosition(Platform::Vector3{0.0F, 0.0F, 0.0F});
}

void RaidDeathPreload::Process() {
    SharedContext& shared = _shared.Context();
    SharedEntity* player = StartFixups::PlayerOf(shared, "[RaidDeathPreload]");
    if (player == nullptr || !StartFixups::IsRaidPoint(_map.Context(), *player)) return;
    // Health of exactly 0 counts as dead.
    if (!player->hasSaveCharacter() || player->saveCharacter().Health > 0.0F) return;
    // Looked up first because the GetCharacterSafe result below is dereferenced without a check.
    // Without the row the backpack stays whole too: no healing, no payment.
    if (_characters.Find(StartFixups::PlayerRow) == nullptr) {
        D::Error("[RaidDeathPreload] The character table has no", StartFixups::PlayerRow,
                 "row; the player is not healed");
        return;
    }
    // Level 5 reads row 4; levels 1 and 0 both read row 0, as max keeps the index from going
    // negative.
    Shared::SaveCharacterComponent& character = player->saveCharacter();
    // The saved Level is the sheet's level: its row is one below it.
    character.Health =
        _characters.GetCharacterSafe(StartFixups::PlayerRow, std::max(character.Level - 1, 0))->HealthMaximum;

    if (!player->hasInventory()) return;
    std::vector<Saves::ItemSaveEntry>& items = player->inventory().Items;
    const auto backpack = std::find_if(items.begin(), items.end(), [](const Saves::ItemSaveEntry& entry) {
        return entry.Container == Storekeeper::EContainerType::Spine;
    });
    if (backpack == items.end()) return;
    // Has comes before Get, so a backpack whose id the item database does not know skips the
    // lookup and is treated as breakable.
    if (_items.Has(backpack->Id) && _items.Get(backpack->Id).IsUnbreakable) return;
    _backpackDamage.Broke(*backpack);
}

void ReplaceSceneAfterRaidPreload::Process() {
    SharedContext& shared = _shared.Context();
    SharedEntity* player = StartFixups::PlayerOf(shared, "[ReplaceSceneAfterRaidPreload]");
    if (player == nullptr || !StartFixups::IsRaidPoint(_map.Context(), *player)) return;
    StartFixups::MoveToBase(shared, *player);
}

// Has the same Order as the raid move, yet the two cannot both act once that one has run: the
// current location is then the base, not the City.
void ReplaceSceneAfterCompleteCityPreload::Process() {
    SharedContext& shared = _shared.Context();
    SharedEntity* player = StartFixups::PlayerOf(shared, "[ReplaceSceneAfterCompleteCityPreload]");
    if (player == nullptr || player->currentLocation().Name.Value() != StartFixups::CityLocation) return;
    const SharedEntity* tutorial = GetEntityWithName(shared, StartFixups::CityTutorial);
    // Just the exact final index moves the player. A tutorial at index 3, or a save without the
    // tutorial entity, leaves them in the City.
    if (tutorial == nullptr || !tutorial->hasTutorial() ||
        tutorial->tutorial().Index != StartFixups::CompleteTutorialIndex) {
        return;
    }
    D::Log("[ReplaceSceneAfterCompleteCityPreload]", "Тутор завершён, но мы в городе, телепортируем на базу");
    StartFixups::MoveToBase(shared, *player);
}

} // namespace Ecs
