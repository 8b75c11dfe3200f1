/*
 * Gathers the literal names that code shares with the data tables, so that a spelling is written
 * once and used by symbol. The groups use different id types, and the same symbol can stand in
 * several groups with a different text in each, so a use should be qualified by its group. Plain
 * string_view constants serve where a text is enough or a constant expression is needed; the id
 * objects carry their own string. A text must match its table row exactly, because the compiler
 * cannot check it.
 */
#pragma once

// The fixed ids by which code names particular rows of the store's and the game's tables. Every
// other row is reached through data.

#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"

#include <string_view>

namespace Trade {

namespace TradeItemIdKeys {
// ItemIdKeys::Coins spells the same text again instead of reading this constant, so a change here
// has to be repeated there.
inline constexpr std::string_view CoinsId = "Currency.Coins";
// This text and FreeCoinsId have no id object below; a caller that needs a TradeItemId builds it
// from the text.
inline constexpr std::string_view Ads = "UiIcons.AdsColorized";
inline constexpr std::string_view FreeCoinsId = "Currency.FreeCoins";
inline constexpr std::string_view EnergyId = "Currency.Energy";
inline constexpr std::string_view PetFoodId = "Currency.PetFood";
inline constexpr std::string_view ReviveKitId = "Booster.Defibrillator";
inline constexpr std::string_view MutationPointId = "Mutation.Point";
inline constexpr std::string_view RadioCardId = "Currency.RadioCard";
inline constexpr std::string_view ExperienceId = "Experience";

// The ids down to RadioCard are built from the texts above, so each pair keeps one spelling. The
// std::string has to be written out because a string_view does not convert to it implicitly.
inline const TradeItemId Coins{std::string(CoinsId)};
inline const TradeItemId Energy{std::string(EnergyId)};
inline const TradeItemId PetFood{std::string(PetFoodId)};
inline const TradeItemId Experience{std::string(ExperienceId)};
inline const TradeItemId ReviveKit{std::string(ReviveKitId)};
inline const TradeItemId MutationPoint{std::string(MutationPointId)};
inline const TradeItemId RadioCard{std::string(RadioCardId)};
// From here on the literal stands only in the id object, with no string_view beside it.
inline const TradeItemId Vip{"Vip.Default"};
inline const TradeItemId ArenaTokens{"Arena.Token"};
inline const TradeItemId ChestVip{"Chest.Upgrade"};
inline const TradeItemId Motorcycle{"Motorcycle"};
inline const TradeItemId RaidUpdateToken{"Raid.UpdateToken"};
inline const TradeItemId RaidRefillToken{"Raid.RefillToken"};
inline const TradeItemId MutantAttackSkip{"MutantAttack.SkipToken"};
// A different trade item from ReviveKit, whose text is "Booster.Defibrillator".
inline const TradeItemId ReviveCurrency{"Currency.Revive"};
inline const TradeItemId DrawingReroll{"DrawingReroll"};
} // namespace TradeItemIdKeys

namespace ProductIdKeys {
inline const ProductId QuestionnaireReward{"Product.QuestionnaireReward"};
// The product, not the trade item of the same symbol: "Product.Vip.Default" here, "Vip.Default" in
// TradeItemIdKeys.
inline const ProductId Vip{"Product.Vip.Default"};
inline const ProductId Motorcycle{"Product.Motorcycle"};
inline const ProductId PetDuty{"Product.Pet.Duty"};
inline const ProductId PetFood{"Product.Pet.Food"};
// Begins with the whole text of PetFood, so a prefix test for "Product.Pet.Food" matches both
// products; compare complete ids to tell them apart.
inline const ProductId PetFoodAdvertise{"Product.Pet.Food.Advertise"};
inline const ProductId SubscriptionDefault{"Product.Subscription.Default"};
// The symbol ends in Free but the text ends in "Ads", as it does for RadioSwapFree; search the
// tables by the text.
inline const ProductId RadioUnlockFree{"Product.Radio.Unlock.Ads"};
inline const ProductId RadioSwapFree{"Product.Radio.Swap.Ads"};
inline const ProductId AdsLootFree{"Crate.AdsLoot.Free"};
inline const ProductId RepairSmallKit{"Product.Repair.SmallKit"};
inline const ProductId RepairBigKit{"Product.Repair.BigKit"};
inline const ProductId ChestVip{"Product.Chest.Upgrade.Vip"};
inline const ProductId CellVip{"Product.Chest.Slot.Vip"};
inline const ProductId RaidRefill{"Product.Raid.Refill"};
inline const ProductId RaidUpdate{"Product.Raid.Update"};
inline const ProductId PurchaseGift{"Product.PurchaseGift"};
inline const ProductId CraftBoost{"Product.Station.Boost.1min"};
inline const ProductId ResourcePurchasing{"Product.ResourcePurchasing"};
// The pack and resource draft products run through the same four grades, and the draft items in
// ItemIdKeys use the same suffixes. Nothing in code ties the lists together, so a new grade has to
// be added to each of them.
inline const ProductId PackDraftUncommon{"Pack.Draft.Uncommon"};
inline const ProductId PackDraftRare{"Pack.Draft.Rare"};
inline const ProductId PackDraftEpic{"Pack.Draft.Epic"};
inline const ProductId PackDraftLegendary{"Pack.Draft.Legendary"};
inline const ProductId ResourceDraftUncommon{"Product.Resource.Draft.Uncommon"};
inline const ProductId ResourceDraftRare{"Product.Resource.Draft.Rare"};
inline const ProductId ResourceDraftEpic{"Product.Resource.Draft.Epic"};
inline const ProductId ResourceDraftLegendary{"Product.Resource.Draft.Legendary"};
// Kit, ads and currency are three separate products, so a check for one does not cover the other
// two.
inline const ProductId ReviveKit{"Product.Booster.Defibrillator"};
inline const ProductId ReviveAds{"Product.Revive.Kit.Ads"};
inline const ProductId ReviveCurrency{"Product.Currency.Revive"};
inline const ProductId RerollDrawingAds{"Product.RerollDrawing.Ads"};
inline const ProductId RerollDrawingCoins{"Product.RerollDrawing.Coins"};
inline const ProductId SkipMutantAttack{"Product.SkipMutantAttack"};
// Has a text of its own and therefore differs from ProductId::None(), which is the empty string.
inline const ProductId EmptyDeal{"EmptyDeal"};
} // namespace ProductIdKeys

namespace ProductAliasIdKeys {
// An alias, not a product id: "Crate.AdsLoot" is resolved first, whereas
// ProductIdKeys::AdsLootFree names the product "Crate.AdsLoot.Free" directly.
inline const ProductAliasId AdsLoot{"Crate.AdsLoot"};
inline const ProductAliasId EnergyAliasId{"Map.Energy.Refill"};
inline const ProductAliasId LocationBoostAliasId{"Location.Update.Boost"};
inline const ProductAliasId MapMovement{"Map.Movement"};
inline const ProductAliasId ReviveKit{"Revive.Kit"};
inline const ProductAliasId RerollDrawing{"RerollDrawing"};
} // namespace ProductAliasIdKeys

namespace ItemIdKeys {
using Zelk::Storekeeper::ItemId;
// Empty and None are different ids, "" and "None", so a test against one lets the other through.
inline const ItemId Empty{std::string()};
inline const ItemId None{"None"};
inline const ItemId Fuel{"Resource.FuelCanister"};
inline const ItemId Coins{"Currency.Coins"};
inline const ItemId DraftUncommon{"Resource.Draft.Uncommon"};
inline const ItemId DraftRare{"Resource.Draft.Rare"};
inline const ItemId DraftEpic{"Resource.Draft.Epic"};
inline const ItemId DraftLegendary{"Resource.Draft.Legendary"};
inline const ItemId Ammo9mm{"Ammo.9mm"};
// With its space, as the ammunition rows name it.
inline const ItemId Ammo45acp{"Ammo.45 ACP"};
inline const ItemId Ammo12{"Ammo.12"};
// The calibre has a dot of its own: cutting the text at its last dot would leave "56mm", not
// "5.56mm".
inline const ItemId Ammo556mm{"Ammo.5.56mm"};
inline const ItemId AmmoArrows{"Ammo.Arrows"};
// The same string as the trade item.
inline const ItemId ReviveKit{std::string(TradeItemIdKeys::ReviveKitId)};
} // namespace ItemIdKeys

namespace StructureKeys {
// The structure name of the base's main gate.
inline constexpr std::string_view MainGate = "Outdoor.MainGate";
} // namespace StructureKeys

namespace SoundIdKeys {
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view SimpleBtn = "SimpleBtn";
} // namespace SoundIdKeys

namespace SaveKeys {
// Texts used as save keys must stay stable, since data stored under an old text is not found under
// a new one.
inline constexpr std::string_view Quest = "Quests.SaveData";
inline constexpr std::string_view Corpse = "PlayerCorpse";
} // namespace SaveKeys

namespace StatisticsKeys {
inline constexpr std::string_view PlayerBackpackDamaged = "Player.Backpack.Damaged";
// Extends the text of PlayerBackpackDamaged, yet is a separate statistic; a prefix match would mix
// the two.
inline constexpr std::string_view PlayerBackpackDamagedNoticed = "Player.Backpack.Damaged.Noticed";
inline constexpr std::string_view RaidChestOpen = "Raid.Chest.Open";
inline constexpr std::string_view RaidChestUnlock = "Raid.Chest.Unlock";
inline constexpr std::string_view RaidDoorUnlock = "Raid.Door.Unlock";
inline constexpr std::string_view RaidHostKilled = "Raid.Host.Killed";
inline constexpr std::string_view RadioQuestStart = "Radio.Quest.Start";
inline constexpr std::string_view RadioQuestComplete = "Radio.Quest.Complete";
inline constexpr std::string_view MutantAttackSkipCoinsSpend = "Incident.MutantAttack.Skip.CoinsSpend";
} // namespace StatisticsKeys

// Names of the Shared entities that carry one-time death notices.
namespace SharedConstants {
inline constexpr std::string_view BackpackBrokeNotice = "BackpackBrokeNotice";
inline constexpr std::string_view ReviveOnBaseNotice = "ReviveOnBaseNotice";
} // namespace SharedConstants

} // namespace Trade
