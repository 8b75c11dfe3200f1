/*
 * Gathers the player entity's components, plus the stations and arena from the shared context,
 * into one PlayerSave and hands it to the data service. Components are tested for presence before
 * they are read, and an absent one leaves the default of a new record. Build does the gathering
 * without storing anything; Save finds the current player and stores what Build returns.
 */
#include "persistence/saves/PlayerSaveProcessor.h"

#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/DropboxRewardSaves.h"
#include "persistence/saves/PlayerSave.h"

#include <memory>

namespace Saves {

namespace {

// Returns a new component, never null, so the record does not hold the live one. Fields are copied
// one by one: a field added to SkinComponent must be added here too, or it is saved with its
// default.
std::shared_ptr<Ecs::Shared::SkinComponent> CopySkin(const SharedEntity& player) {
    auto skin = std::make_shared<Ecs::Shared::SkinComponent>();
    if (!player.hasSkin()) return skin;
    const Ecs::Shared::SkinComponent& source = player.skin();
    skin->IsFemale = source.IsFemale;
    skin->Hair = source.Hair;
    skin->FacialHair = source.FacialHair;
    skin->SkinColor = source.SkinColor;
    skin->HairColor = source.HairColor;
    return skin;
}

// Works like CopySkin: a player without the component yields a default sheet, and a new field
// needs its own line here.
std::shared_ptr<Ecs::Shared::SaveCharacterComponent> CopySheet(const SharedEntity& player) {
    auto sheet = std::make_shared<Ecs::Shared::SaveCharacterComponent>();
    if (!player.hasSaveCharacter()) return sheet;
    const Ecs::Shared::SaveCharacterComponent& source = player.saveCharacter();
    sheet->Level = source.Level;
    sheet->Health = source.Health;
    sheet->Experience = source.Experience;
    sheet->Hunger = source.Hunger;
    sheet->Psyche = source.Psyche;
    sheet->Stamina = source.Stamina;
    sheet->Thirst = source.Thirst;
    sheet->Mutations = source.Mutations;
    return sheet;
}

} // namespace

PlayerSave PlayerSaveProcessor::Build(SharedContext& shared, const SharedEntity& player) {
    PlayerSave save;
    if (player.hasPreset()) save.Preset = player.preset().Name;
    if (player.hasLocation()) save.Location = player.location().Name;
    // LastLocation is taken from the current-location component, while Location comes from the
    // location component; the names do not line up, so take care not to swap them.
    if (player.hasCurrentLocation()) save.LastLocation = player.currentLocation().Name;
    if (player.hasFirstRun()) save.FirstRunTimestamp = player.firstRun().Timestamp;
    if (player.hasLatestPurchase()) save.LatestPurchaseTimestamp = player.latestPurchase().Timestamp;
    save.IsPaymentCompliant = player.isPaymentCompliant();
    if (player.hasCohort()) save.Cohort = player.cohort().SettingsEntry.Type;
    if (player.hasCustomer()) save.Customer = player.customer().Type;
    if (player.hasInventory()) save.Inventory = player.inventory().Items;
    save.Character = CopySheet(player);
    save.Skin = CopySkin(player);
    if (shared.hasStations()) save.Stations = shared.stations().List;
    // Both tests are needed: when the component exists but its List is empty-handed, the record
    // keeps the list it was constructed with.
    if (player.hasMutations() && player.mutations().List) save.Mutations->List = player.mutations().List;
    if (shared.hasArena()) {
        const auto& arena = shared.arena();
        save.ArenaLevel = arena.Level;
        save.ArenaBatch = arena.CurrentBatch.Value();
        save.ArenaRewardsAvailable = arena.RewardsAvailable;
        save.ArenaRewardsReceived = arena.RewardsReceived;
        save.ArenaIsRestarted = arena.IsRestarted;
    }
    // Assigned on every build, and independent of the arena block above: it is true just while an
    // arena state exists and equals Dying.
    save.DeathOnArena = shared.hasArenaState() && shared.arenaState().Value == Ecs::Shared::EArenaState::Dying;
    if (player.hasLastWeaponType()) save.LastWeaponType = player.lastWeaponType().Type;
    if (player.hasPosition()) save.Position = player.position().Vector;
    if (player.hasRotation()) save.Rotation = player.rotation().Angle;
    if (player.hasMaxGearScore()) save.MaxGearScore = player.maxGearScore().Value;
    if (player.hasSituationalOffersData()) save.SituationalOffersData = player.situationalOffersData().List;
    // Nothing above touches the two dropbox reward lists, so this call is the one step in Build
    // that can fill them.
    FillDropboxRewards(save, player);
    return save;
}

void PlayerSaveProcessor::Save() {
    SharedEntity* player = _shared.playerEntity();
    // Returning here leaves a record stored by an earlier pass in place instead of replacing it
    // with defaults.
    if (player == nullptr) return;
    _dataService.SetBinaryObject(Key, Build(_shared, *player));
}

} // namespace Saves
