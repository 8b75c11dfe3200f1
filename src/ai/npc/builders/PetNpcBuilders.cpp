/*
 * Covers the dog: what it carries and whom it follows when its body is built, its injured state
 * before healing, and the statistics and analytics events about it. Both builders leave at once
 * for any other NPC id. PetNpcBuilder reads the dog's record, fills the containers from it, ties
 * the dog to the player when it follows and reports the arrival through OnEnter. PetAnalytics
 * keeps its memory between calls in statistics entries, so an entry is raised before its count or
 * total is read for an event.
 */
#include "ai/npc/builders/PetNpcBuilders.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "core/strings/StringExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"

#include <array>
#include <limits>

namespace Ecs::Npc {

using ::Ecs::Games::EGameOperate;
using ::Ecs::Storekeeper::EContainerType;
using ::Ecs::Storekeeper::EStorekeeperFilter;
using ::Ecs::Storekeeper::StorekeeperContextExtension;

namespace {

constexpr const char* Owner = "[PetAnalytics]";
// Serves both as the analytics event name and as a part of the composed visit key in OnEnter, so
// changing it renames both.
constexpr const char* Pet = "Dog";
constexpr const char* BaseLocation = "Location.Base";
constexpr const char* BaseRaidLocation = "Location.BaseRaid";
constexpr const char* PurchaseFunnel = "PurchaseFunnel";
constexpr const char* DogFoodFunnel = "DogFoodFunnel";
constexpr const char* AdvertFoodCount = "Ads.DogFood.Count";
// Only the presence of this entry is tested, in OnEvacuated; its value is not read there.
constexpr const char* HealingEntry = "DogHealing";

// Truncated toward zero; a value beyond the integer range is clamped to it, NaN reads as 0.
std::int32_t Truncated(double value) {
    // NaN is the one value unequal to itself. It has to be caught first, because it fails both
    // comparisons below and would reach the cast, which is undefined for it.
    if (!(value == value)) return 0;
    // Both limits are exact as doubles, so only values with a defined cast get past the tests: 2.9
    // gives 2, -2.9 gives -2 and 3000000000 gives 2147483647.
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

std::string PetAnalytics::TakeCount() const { return std::to_string(_statistics.GetEntry(TakeEntryId).Count); }

// Gives the name of the player's current location, or nothing after a warning that names the
// dropped report. Callers treat an empty result as a reason to skip the event, not as a failure.
std::optional<std::string> PetAnalytics::PlayerLocation(const char* report) const {
    const SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) {
        D::Warning(Owner, report, "dropped: the Shared context has no player location");
        return std::nullopt;
    }
    return player->currentLocation().Name.Value();
}

// Reports the food screen on each call, then looks for food gained since the remembered count.
// Remembered 2 and a count of 5 give 3 restored, and the Free parameter carries the running total
// of such gains. When the count has not grown, the remembered value stays as it is.
void PetAnalytics::OnOpenInventory() {
    const std::int32_t count = _inventory.Count(::Trade::TradeItemIdKeys::PetFood);
    const std::int32_t previous = Truncated(_statistics.GetEntry(CurrencyPreviousId).Last);
    _analytics.Create(PurchaseFunnel)
        .SubEvent(DogFoodFunnel)
        .SetParameter("ShowDogScreen", count > 0 ? "True" : "False")
        .Flush();
    // Widened before subtracting, since previous may be clamped to the lowest integer and the
    // difference would then overflow 32 bits.
    const std::int64_t restored = static_cast<std::int64_t>(count) - previous;
    if (restored < 1) return;
    // The whole count is passed, not the gain, because the next call reads it back through Last.
    _statistics.IncrementValue(CurrencyPreviousId, count);
    _statistics.IncrementValue(CurrencyRestoredId, static_cast<double>(restored));
    _analytics.Create(Pet)
        .SubEvent("Food")
        .SetParameter("Free", Truncated(_statistics.GetEntry(CurrencyRestoredId).Total))
        .Flush();
}

void PetAnalytics::OnTake(const ::Trade::IProduct& product) {
    _statistics.IncrementValue(CurrencySpendId, product.Price().Amount());
    // Raised before the event is sent, so the count in it includes this take. OnBack sends the
    // same count, which pairs a return with its take.
    _statistics.IncrementValue(TakeEntryId, 1);
    _statistics.IncrementValue("Pet.Take", 1);
    _statistics.IncrementValue("Pet.Take.Dog", 1);
    _analytics.Create(Pet).SubEvent("Using").SetParameter(TakeCount(), "Take").Flush();
}

void PetAnalytics::OnBuyFood(const ::Trade::IProduct& product) {
    using ::Trade::EPurchaseMethod;
    const EPurchaseMethod method = product.Price().PurchaseMethod();
    switch (method) {
    case EPurchaseMethod::Advertise: {
        _analytics.Create(PurchaseFunnel).SubEvent(DogFoodFunnel).SetParameter("BuyAds", "BuyAds").Flush();
        double quantity = 0;
        // An outcome may list several records: quantities 2 and 3 add 5 to the advert total. The
        // event below then carries the running total, not the amount of this purchase.
        for (const ::Trade::ItemRecord& record : product.Outcome().List) quantity += record.Quantity;
        _statistics.IncrementValue(AdvertFoodCount, quantity);
        _analytics.Create("Ads")
            .SubEvent("DogFood")
            .SetParameter("Count", Truncated(_statistics.GetEntry(AdvertFoodCount).Total))
            .Flush();
        return;
    }
    case EPurchaseMethod::Currency:
        _analytics.Create(PurchaseFunnel).SubEvent(DogFoodFunnel).SetParameter("BuyCoins", "BuyCoins").Flush();
        return;
    default:
        // Other methods are logged by name and leave neither an event nor a statistic.
        D::Exception(Zelk::Extensions::StringExtensions::FormatFrom("[PetAnalytics] Not implemented type: {0}",
                                                                    ::Trade::ToString(method)));
        return;
    }
}

void PetAnalytics::OnShowPetDutyOffer() {
    _analytics.Create(PurchaseFunnel)
        .SubEvent(DogFoodFunnel)
        .SetParameter("ShowDogFoodOffer", "ShowDogFoodOffer")
        .Flush();
}

void PetAnalytics::OnOpenRename() { _analytics.Create(Pet).SetParameter("Name", "OpenScreen").Flush(); }

void PetAnalytics::OnRenameComplete(bool accepted, const std::string& name) {
    if (!accepted) return;
    // Compared with the text found now under the default key, so a name the player typed that
    // happens to equal it counts as Default too.
    const bool isDefault = _localization.Find(InjuredDogNpcBuilder::DefaultNameKey) == name;
    _analytics.Create(Pet).SetParameter("Name", isDefault ? "Default" : "Changed").Flush();
}

void PetAnalytics::OnEquip(const Zelk::Storekeeper::ItemId& item) {
    _analytics.Create(Pet).SubEvent("Equipment").SetParameter("OnEquip", item.ToString()).Flush();
}

// A staying dog counts only at the base, a following one only away from it. Records without a
// state, or in another state, leave before the location lookup, so no warning is logged for them.
void PetAnalytics::OnEnter(GameEntity&, NpcEntity& record) {
    if (!record.hasNpcState()) return;
    const ENpcState state = record.npcState().Value;
    if (state != ENpcState::Stay && state != ENpcState::Follow) return;
    const std::optional<std::string> location = PlayerLocation("OnEnter");
    if (!location) return;
    const bool atBase = *location == BaseLocation;
    if (state == ENpcState::Stay) {
        // Counted once in a game's life: the dog's first time back home.
        if (atBase && !_statistics.HasEntry(BackEntryId)) _statistics.IncrementValue(BackEntryId, 1);
        return;
    }
    if (atBase) return;
    _analytics.Create(Pet).SubEvent("Using").SubEvent(TakeCount()).SetParameter("Location", *location).Flush();
    _statistics.IncrementValue("Pet.Visit", 1);
    _statistics.IncrementValue("Pet.Visit.Dog", 1);
    // The keys are composed from the location: for a place X these two lines raise Pet.Visit.X and
    // Pet.Visit.Dog.X, so a new place needs no change here.
    _statistics.IncrementValue("Pet.Visit." + *location, 1);
    _statistics.IncrementValue(std::string("Pet.Visit.") + Pet + "." + *location, 1);
    // The raid on the base is no outing of its own: its arrivals are left out of these two.
    if (*location != BaseRaidLocation) {
        _statistics.IncrementValue("Pet.Raid", 1);
        _statistics.IncrementValue("Pet.Raid.Dog", 1);
    }
}

void PetAnalytics::OnEvacuated(const NpcEntity*) {
    // Counted at most once, and only when the healing entry already exists. An evacuation before
    // that records nothing, so a later one can still count.
    if (_statistics.HasEntry(EvacuatedEntryId) || !_statistics.HasEntry(HealingEntry)) return;
    _statistics.IncrementValue(EvacuatedEntryId, 1);
}

void PetAnalytics::OnExit(const NpcEntity&) {
    _statistics.IncrementValue("Pet.Return", 1);
    _statistics.IncrementValue("Pet.Return.Dog", 1);
}

void PetAnalytics::OnBack(const NpcEntity&) {
    _analytics.Create(Pet).SubEvent("Using").SetParameter(TakeCount(), "Back").Flush();
}

void PetAnalytics::OnInjury(const NpcEntity&) {
    // The counters come before the location lookup, so an injury is counted even when its event is
    // dropped for want of a location.
    _statistics.IncrementValue("Pet.Injured", 1);
    _statistics.IncrementValue("Pet.Injured.Dog", 1);
    const std::optional<std::string> location = PlayerLocation("OnInjury");
    if (!location) return;
    _analytics.Create(Pet).SubEvent("Using").SubEvent(TakeCount()).SetParameter("Injury", *location).Flush();
}

// Needs the dog's record in the Npc context and throws before changing anything when it is absent.
// The later throws, for a missing player or an empty sheet, come when the containers are already
// linked to the agent.
void PetNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent, UmpireEntity& character) {
    if (entry.Id != NpcIdConstant::Dog()) return;

    NpcEntity* record = GetEntityWithNpcId(_records.Context(), entry.Id);
    if (record == nullptr)
        throw Platform::Exception("[PetNpcBuilder] The record of NPC \"" + entry.Id.ToString() + "\" was not found");

    const InstanceId owner = agent.id().Value;
    StorekeeperEntity& cloth =
        StorekeeperContextExtension::LinkTo(*_containers.Create(ClothCells, EContainerType::PetCloth), owner);
    StorekeeperEntity& spine =
        StorekeeperContextExtension::LinkTo(*_containers.Create(SpineCells, EContainerType::Spine), owner);
    StorekeeperEntity& backpack = StorekeeperContextExtension::LinkTo(
        *_containers.CreateDynamic(BackpackCells, BackpackCells, EContainerType::Backpack), owner);
    if (record->hasInventory() && !record->inventory().Items.empty()) {
        const auto& items = record->inventory().Items;
        // The full saved list goes to each of the three containers in turn; it is not split up
        // here.
        for (StorekeeperEntity* container : std::array{&cloth, &spine, &backpack})
            _inventory.RestoreContainer(items, *container);
    }
    // Set after the restore, so the saved items go back while the containers do not yet carry
    // these filters.
    cloth.AddFilter(EStorekeeperFilter::PetCloth);
    spine.AddFilter(EStorekeeperFilter::PetBackpack);

    // Worked out once for two decisions that must agree: whether the player becomes the dog's
    // senior, and whether the saved health is kept at the end.
    const bool follows = record->hasNpcState() && record->npcState().Value == ENpcState::Follow;
    if (follows) {
        GameEntity* player = _game.playerEntity();
        if (player == nullptr)
            throw Platform::Exception("[PetNpcBuilder] NPC \"" + entry.Id.ToString() +
                                      "\" follows the player, but there is no player");
        ::Ecs::Games::GameContextExtensions::SetAsSeniorFor(*player, agent);
    }

    record->ReplacePetLocation(record->whereabouts().Name);

    agent.AddSubordinateFightDistance(_settings.AllowedDistanceFromPlayer);
    agent.AddSubordinateOffset(_settings.OffsetFromPlayer);
    agent.ReplacePushRadius(PushRadius);
    agent.AddPetClothes(::Ecs::Shared::EBodyMask::None, -1, -1, -1);
    agent.AddActionIconOffset(Platform::Vector3(0.0f, -1.0f, 0.0f));

    _analytics.OnEnter(agent, *record);

    // The canvas target follows the pet, so loot handed to it flies there.
    if (WorldCanvasEntity* target = _worldCanvas.canvasTargetEntity()) target->ReplaceOwner(owner);

    // A following dog keeps its wounds from one location to the next; any other starts healed.
    if (follows) {
        // A dog saved with 40 of 100 health starts at 40 when it follows and at 100 when it does
        // not.
        character.ReplaceHealth(record->saveCharacter().Health);
    } else {
        const auto& sheet = character.character().Reference;
        if (!sheet) throw Platform::Exception("[PetNpcBuilder] The dog's character holds an empty sheet");
        character.ReplaceHealth(sheet->HealthMaximum);
    }
}

void InjuredDogNpcBuilder::Build(const NpcEntry& entry, const NpcParameters&, GameEntity& agent,
                                 UmpireEntity& character) {
    if (entry.Id != NpcIdConstant::Dog()) return;

    SharedContext& shared = _shared.Context();
    const auto name = ::Ecs::Shared::FindName(shared.characterNames(), ::Ecs::Shared::CharacterNameConstant::Dog);
    // Comes ahead of the healing test, so a healed dog without a name gets the default one as
    // well. A name that is not empty is kept.
    if (!name || name->empty())
        ::Ecs::Shared::SharedContextExtensions::ChangeCharacterName(shared, ::Ecs::Shared::CharacterNameConstant::Dog,
                                                                    _localization.Find(DefaultNameKey).View());

    // Any counted healing ends the step here, so the injured pose, the clip and the changed speed
    // go only to a dog not yet healed.
    if (_statistics.GetEntry(HealingStatistic).Count != 0) return;

    // The two flags are joined through their integer values into one operate value, which replaces
    // the one the agent had, the idle flag included.
    agent.ReplaceOperate(static_cast<EGameOperate>(static_cast<std::int32_t>(EGameOperate::Injured) |
                                                   static_cast<std::int32_t>(EGameOperate::Dead)));
    agent.ReplaceAnimationClip(InjuredClip, {});
    const auto& base = character.baseCharacter().Reference;
    if (!base) throw Platform::Exception("[InjuredDogNpcBuilder] The dog's character holds an empty base sheet");
    // Scales the referenced sheet in place, so each run on the same sheet applies the factor once
    // more.
    base->MovementSpeed *= InjuredSpeed;
    // The same sheet again: the replacement is what tells the sheet's listeners.
    character.ReplaceBaseCharacter(base);
}

} // namespace Ecs::Npc
