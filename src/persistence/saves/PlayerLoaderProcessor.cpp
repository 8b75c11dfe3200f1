/*
 * Fills the Shared player entity at start, either from the stored PlayerSave or from fixed and
 * table-driven start values, and sets the shared stations and arena state along with it.
 * Initialize picks one of the two routes by whether a record exists. Both look up the cohort row
 * before they make the entity, because that lookup can throw. They then set matching components,
 * so one added to the first route usually belongs in the second as well.
 */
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

namespace {

// What neither a new nor a loaded player takes from the record, and is the same for both.
void AddSessionState(SharedEntity& player) {
    player.AddShopCohort(TradeImplementation::EShopCohortType::Default);
    player.ReplaceBlueprintsLevels(Ecs::Shared::BlueprintLevels{});
}

} // namespace

void PlayerLoaderProcessor::Initialize() {
    // The presence of the key alone decides. An exception while reading or loading the record is
    // not caught here, so a bad record does not turn into a new player.
    if (_dataService.Has(PlayerSave::Key)) {
        LoadPlayer(_dataService.GetBinaryObject<PlayerSave>(PlayerSave::Key, PlayerSave{}));
    } else {
        CreatePlayer();
    }
}

SharedEntity& PlayerLoaderProcessor::NewPlayerEntity() {
    // Nothing checks for an existing player, so each call makes another entity. CreatePlayer and
    // LoadPlayer are therefore alternatives, not steps to run one after the other.
    SharedEntity* player = _shared.CreateEntity();
    player->isPlayer(true);
    return *player;
}

SharedEntity& PlayerLoaderProcessor::CreatePlayer() {
    // Everything that can fail comes before the entity, so a failure leaves no player behind.
    const std::int32_t level = NewPlayerLevel();
    const TradeImplementation::CohortSettingsEntry& cohort = CohortEntry(TradeImplementation::ECohortType::Default);
    std::vector<ItemSaveEntry> inventory;
    _startingInventory.Fill(PlayerCharacter, inventory);

    SharedEntity& player = NewPlayerEntity();
    SetLocation(player, Plan::LocationId(NewPlayerLocation));
    player.AddPreset(NewPlayerPreset);
    player.AddFirstRun(static_cast<double>(_clock.Timestamp()));
    player.AddLatestPurchase(0.0);
    player.AddCohort(cohort);
    player.AddCustomer(Ecs::Shared::ECustomerType::None);
    // A new player starts at arena level 0 with no batch and no rewards, and not restarted.
    player.ReplaceArena(0, Ecs::Shared::ArenaBatchId(std::string{}), 0, {}, {}, false);
    player.AddInventory(inventory);
    player.AddSkin(true, 1, 1, FromBytes(250, 206, 153, 255), FromBytes(120, 45, 30, 255));

    const Ecs::Umpire::CharacterStatus& status = _characters.CharacterStartStatus();
    // The arguments run level, health, experience, hunger, psyche, stamina, thirst, mutations, as
    // in LoadPlayer. Experience is the literal 0.0f between health and hunger; the neighbouring
    // values are floats too, so a swapped pair would still compile.
    player.ReplaceSaveCharacter(level, static_cast<float>(status.Health), 0.0f, static_cast<float>(status.Hunger),
                                static_cast<float>(status.Psyche), static_cast<float>(status.Stamina),
                                static_cast<float>(status.Thirst), {});
    player.ReplaceMutations(std::make_shared<std::vector<Ecs::Shared::MutationElement>>());

    _shared.ReplaceStations({});
    player.ReplaceLastWeaponType(Ecs::Shared::EWeaponType::Fists);
    AddSessionState(player);
    player.AddTravelCostMultiplier(1.0f);
    player.AddPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    player.AddRotation(0.0f);
    _shared.ReplaceArenaState(Ecs::Shared::EArenaState::None);
    player.AddMaxGearScore(0);
    player.AddSituationalOffersData({});
    player.AddOncePerSessionSituationalOffers({});
    // A fresh PlayerSave sends the new player through the same reward step as a loaded one.
    AddDropboxRewards(player, PlayerSave{});
    return player;
}

SharedEntity& PlayerLoaderProcessor::LoadPlayer(const PlayerSave& save) {
    const TradeImplementation::CohortSettingsEntry& cohort = CohortEntry(save.Cohort);

    SharedEntity& player = NewPlayerEntity();
    // The two locations come from separate fields and may differ, which is why SetLocation, which
    // gives both the same value, is not used here.
    player.AddLocation(save.Location);
    player.AddCurrentLocation(save.LastLocation);
    player.AddPreset(save.Preset);
    player.AddInventory(save.Inventory);
    // Records from before the first-run time was kept start counting now.
    player.AddFirstRun(save.FirstRunTimestamp < 1.0 ? static_cast<double>(_clock.Timestamp()) : save.FirstRunTimestamp);
    player.AddLatestPurchase(save.LatestPurchaseTimestamp);
    player.isPaymentCompliant(save.IsPaymentCompliant);
    player.AddCohort(cohort);
    player.AddCustomer(save.Customer);

    // Skin, Character and Mutations are dereferenced without a check. The PlayerSave constructor
    // allocates all three, and whoever builds a save to pass in must keep them non-null.
    const Ecs::Shared::SkinComponent& skin = *save.Skin;
    player.AddSkin(skin.IsFemale, skin.Hair, skin.FacialHair, skin.SkinColor, skin.HairColor);
    const Ecs::Shared::SaveCharacterComponent& sheet = *save.Character;
    player.ReplaceSaveCharacter(sheet.Level, sheet.Health, sheet.Experience, sheet.Hunger, sheet.Psyche, sheet.Stamina,
                                sheet.Thirst, sheet.Mutations);
    // The component gets a list even when the record's pointer is null. Otherwise the pointer
    // itself is passed on, not a copy of the elements.
    player.ReplaceMutations(save.Mutations->List ? save.Mutations->List
                                                 : std::make_shared<std::vector<Ecs::Shared::MutationElement>>());
    // Available rewards come before received ones here, the reverse of their order in the stored
    // bytes. Both are lists of integers, so the compiler would not notice a swap.
    player.ReplaceArena(save.ArenaLevel, Ecs::Shared::ArenaBatchId(save.ArenaBatch), 0, save.ArenaRewardsAvailable,
                        save.ArenaRewardsReceived, save.ArenaIsRestarted);
    player.ReplaceLastWeaponType(save.LastWeaponType);
    _shared.ReplaceStations(save.Stations);
    AddSessionState(player);
    player.AddTravelCostMultiplier(1.0f);
    player.AddPosition(save.Position);
    player.AddRotation(save.Rotation);
    // The record keeps only a flag, so a loaded player starts in one of these two states; a new
    // one starts in None.
    _shared.ReplaceArenaState(save.DeathOnArena ? Ecs::Shared::EArenaState::ExitOnDeath
                                                : Ecs::Shared::EArenaState::None);
    player.AddMaxGearScore(save.MaxGearScore);
    player.AddSituationalOffersData(save.SituationalOffersData);
    player.AddOncePerSessionSituationalOffers({});
    AddDropboxRewards(player, save);
    return player;
}

std::int32_t PlayerLoaderProcessor::NewPlayerLevel() const {
    // Read through the table's rows: the save library takes the character table as data only.
    for (const Ecs::Umpire::CharacterEntry& entry : _characters.Characters()) {
        if (entry.Id != PlayerCharacter) continue;
        // The first matching row decides. If it has no character data the search ends, a later row
        // with the same id is not tried, and the error below is the same as for a missing row.
        if (entry.Character.empty() || entry.Character.front() == nullptr) break;
        return entry.Character.front()->Level;
    }
    throw Platform::DataException("[PlayerLoaderProcessor] The character table has no row of \"" +
                                  std::string(PlayerCharacter) + "\"");
}

const TradeImplementation::CohortSettingsEntry&
PlayerLoaderProcessor::CohortEntry(TradeImplementation::ECohortType type) const {
    // The result refers to the table's own row, so it is valid only as long as that row is.
    if (const TradeImplementation::CohortSettingsEntry* entry = _cohorts.Get(type)) return *entry;
    throw Platform::DataException(std::string(PlayerSave::Key) + ": the cohort " +
                                  std::to_string(static_cast<std::int32_t>(type)) + " has no settings row");
}

void PlayerLoaderProcessor::SetLocation(SharedEntity& player, const Plan::LocationId& location) {
    // Replace rather than Add lets this serve a new entity and one that already has its locations.
    player.ReplaceLocation(location);
    player.ReplaceCurrentLocation(location);
}

Platform::Color PlayerLoaderProcessor::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // The float divisor keeps the division from being done in integers, where 250 / 255 would be 0
    // instead of about 0.98.
    constexpr float scale = 255.0f;
    return Platform::Color{r / scale, g / scale, b / scale, a / scale};
}

} // namespace Saves
