/*
 * Fills pack views from a product's outcome records, with one drawer for character sets and one
 * for pet packs. Each Draw first checks that the view is of its own kind and clears it, then walks
 * the records, looks up item, style and icon, and activates the pack as its last step. The
 * character drawer walks the records three times, for the cells, for the headline parameter and
 * for the totals; the pet drawer gives each cloth its own parameter lines. An exception on the way
 * ends the call before that activation.
 */
#include "economy/offers/packs/OfferPanelDrawers.h"

#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "economy/store/IProduct.h"
#include "economy/store/TradeExtensions.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "ui/hud/shared/OfferPackViews.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <string_view>

namespace Ui::Offers {

namespace {

using ::Storekeeper::Clothes::ClothParameter;
using ::Storekeeper::Clothes::EClothParameter;
using ::Zelk::Storekeeper::EItemType;
using ::Zelk::Storekeeper::ItemId;

constexpr std::string_view AttackIcon = "Offer.Attack";
constexpr std::string_view AttackKey = "Ui.OfferWindow.Parameters.Attack";
constexpr std::string_view CapacityIcon = "Offer.Capacity";
constexpr std::string_view CapacityKey = "Ui.OfferWindow.Parameters.Capacity";
constexpr std::string_view ArmorIcon = "Offer.Armor";
constexpr std::string_view ArmorKey = "Ui.OfferWindow.Parameters.Armor";
constexpr std::string_view PowerIcon = "Offer.Power";
constexpr std::string_view PowerKey = "Ui.OfferWindow.Parameters.Power";

bool IsCoins(const ::Trade::ItemRecord& record) { return record.Id == ::Trade::TradeItemIdKeys::Coins; }

ItemId ToItemId(const ::Trade::ItemRecord& record) { return ::Trade::TradeExtensions::ToItemId(record.Id); }

[[noreturn]] void OtherItemType(const ::Zelk::Storekeeper::Item& item) {
    throw Platform::ArgumentOutOfRangeException("Type", "The offer item [" + item.Id.Value() + "] of type " +
                                                            ToString(item.Type) + " is neither a cloth nor a weapon");
}

// The view's type is checked before anything is cleared or drawn, so a view of another kind stays
// as it was; the message names the drawer, the view and the kind expected.
template <class TView>
TView& ViewAs(Ui::Hud::AOfferPackBehaviour& view, std::string_view drawer, std::string_view kind) {
    if (auto* pack = dynamic_cast<TView*>(&view)) return *pack;
    throw Platform::Exception("[" + std::string(drawer) + "] The view [" + view.Owner().Name() + "] is not a " +
                              std::string(kind));
}

// An index past the end and an empty reference both give null, so a pack with fewer lines simply
// shows fewer parameters.
Ui::Hud::ParameterIconDrawerBehaviour* Line(const Ui::Hud::OfferPackBehaviour& pack, std::size_t index) {
    return index < pack.Parameters.size() ? pack.Parameters[index].Get() : nullptr;
}

} // namespace

// The character set ---------------------------------------------------------------------------

void CharacterOfferPanelDrawer::Draw(const ::Trade::IProduct& product, const Database::ProductSettingsEntry& settings,
                                     Ui::Hud::AOfferPackBehaviour& view) {
    auto& pack = ViewAs<Ui::Hud::OfferPackBehaviour>(view, "CharacterOfferPanelDrawer", "set pack");
    pack.Clear();
    const std::vector<::Trade::ItemRecord>& records = product.Outcome().List;

    // Counts the records other than coins, with or without a cell to draw them in, because the
    // panel width below depends on it.
    std::size_t drawn = 0;
    for (const ::Trade::ItemRecord& record : records) {
        if (IsCoins(record)) continue;
        const ItemId id = ToItemId(record);
        const ::Zelk::Storekeeper::Item& item = _items.Get(id);
        const ::Ecs::Storekeeper::SetStyle& style = _bonusSets.GetStyle(settings.SetId);
        if (Ui::Hud::OfferItemBehaviour* cell = pack.GetIcon())
            cell->SetData(style.Icon, style.Color, _icons.Find(id), record.Quantity, item.Level);
        ++drawn;
    }

    if (Platform::Ui::RectTransform* panel = pack.ParametersPanel.Get()) {
        const float width = drawn == NarrowItemCount ? NarrowParametersWidth : WideParametersWidth;
        // Only the width changes; the height is read back and kept.
        panel->SizeDelta({width, panel->SizeDelta().y});
    }

    // The first line tells what the set is for: the first weapon's attack, or the first bag's room.
    bool first = false;
    // The search starts at index 1 and stops at the first match: for coat, bag, weapon the bag
    // decides, and a weapon at index 0 is passed over.
    for (std::size_t i = 1; i < records.size() && !first; ++i) {
        const ItemId id = ToItemId(records[i]);
        // Records that are no items (the coins) say nothing about the set.
        if (!_items.Has(id)) continue;
        const ::Zelk::Storekeeper::Item& item = _items.Get(id);
        if (item.Type == EItemType::Weapon) {
            if (auto* line = Line(pack, 0))
                line->SetParameter(_icons.Find(std::string(AttackIcon)), AttackKey, _weapons.Get(id)->Attack);
            first = true;
        } else if (item.Type == EItemType::Cloth) {
            const auto& cloth = _clothes.Get(id);
            // Other clothes do not end the search; a later record may still be the weapon or bag.
            if (cloth->TypeId != ::Ecs::Shared::ECloth::Bag) continue;
            // A bag without this parameter is refused, since the line would have no number to
            // show.
            const ClothParameter* slots = cloth->FindParameter(EClothParameter::InventorySlotsMax);
            if (slots == nullptr)
                throw Platform::ArgumentOutOfRangeException("Parameter",
                                                            "The offer bag [" + id.Value() + "] has no " +
                                                                ToString(EClothParameter::InventorySlotsMax));
            if (auto* line = Line(pack, 0))
                line->SetParameter(_icons.Find(std::string(CapacityIcon)), CapacityKey,
                                   static_cast<std::int32_t>(slots->Amount));
            first = true;
        } else {
            OtherItemType(item);
        }
    }
    // Reached when the records ran out, which includes an empty outcome and one with a single
    // record.
    if (!first)
        throw Platform::ArgumentOutOfRangeException("Outcome",
                                                    "The offer [" + product.Id().Value() +
                                                        "] holds neither a weapon nor a bag after its first item");

    // Unlike the search above, the totals start at index 0. They add up as floats, so the fraction
    // of the armour is cut once: 10.6 and 10.6 show as 21, not 20.
    float armour = 0.0f;
    float attack = 0.0f;
    for (const ::Trade::ItemRecord& record : records) {
        const ItemId id = ToItemId(record);
        if (!_items.Has(id)) continue;
        const ::Zelk::Storekeeper::Item& item = _items.Get(id);
        if (item.Type == EItemType::Cloth) {
            if (const ClothParameter* defense = _clothes.Get(id)->FindParameter(EClothParameter::Defense))
                armour += defense->Amount;
        } else if (item.Type == EItemType::Weapon) {
            attack += static_cast<float>(_weapons.Get(id)->Attack);
        } else {
            // Also meets items the search above skipped or never reached, so one item of another
            // type anywhere refuses the whole offer.
            OtherItemType(item);
        }
    }
    if (auto* line = Line(pack, 1))
        line->SetParameter(_icons.Find(std::string(ArmorIcon)), ArmorKey, static_cast<std::int32_t>(armour));

    // Without a player (a preview outside play) the power has no health to count.
    float health = 0.0f;
    if (const UmpireEntity* player = _umpire.playerEntity();
        player != nullptr && player->hasBaseCharacter() && player->baseCharacter().Reference)
        health = player->baseCharacter().Reference->HealthMaximum;
    // The sum is cut to a whole number before the integer division: attack 40, armour 25.5 and
    // health 100 give 165, and 55 is shown.
    if (auto* line = Line(pack, 2))
        line->SetParameter(_icons.Find(std::string(PowerIcon)), PowerKey,
                           static_cast<std::int32_t>(attack + armour + health) / 3);

    pack.Owner().SetActive(true);
}

// The pet pack --------------------------------------------------------------------------------

PetOfferPanelDrawer::PetOfferPanelDrawer(const PetOfferPanelDrawerNeeds& needs) : Keeps(needs) {
    // Doubles as the filter of what a pet item shows: LabelKey finds nothing for a parameter type
    // without a row here, and Draw then gives it no line.
    _labels = {{EClothParameter::Attack, "EClothParameter.Attack"},
               {EClothParameter::Defense, "EClothParameter.Defense"},
               {EClothParameter::HealthMaximum, "EClothParameter.HealthMaximum"},
               {EClothParameter::InventorySlots, "EClothParameter.InventorySlots.Short"}};
}

std::optional<std::string> PetOfferPanelDrawer::LabelKey(EClothParameter parameter) const {
    for (const auto& [type, key] : _labels)
        if (type == parameter) return key;
    return std::nullopt;
}

void PetOfferPanelDrawer::Draw(const ::Trade::IProduct& product, const Database::ProductSettingsEntry& settings,
                               Ui::Hud::AOfferPackBehaviour& view) {
    auto& pack = ViewAs<Ui::Hud::PetOfferPackBehaviour>(view, "PetOfferPanelDrawer", "pet pack");
    pack.Clear();
    const std::vector<::Trade::ItemRecord>& records = product.Outcome().List;

    for (const ::Trade::ItemRecord& record : records) {
        // Filters by record type, where the character drawer filters by the coins id; the coins
        // get their own pass at the end.
        if (record.Type != ::Trade::ETradeItemType::Item) continue;
        Ui::Hud::PetOfferItemBehaviour* petItem = pack.GetIcon();
        // A pack without pet items has nowhere to draw.
        if (petItem == nullptr) continue;
        petItem->Owner().SetActive(true);
        const ItemId id = ToItemId(record);
        const ::Zelk::Storekeeper::Item& item = _items.Get(id);
        if (Ui::Hud::OfferItemBehaviour* cell = petItem->Icon.Get()) {
            const ::Ecs::Storekeeper::SetStyle& style = _bonusSets.GetStyle(settings.SetId);
            cell->SetData(style.Icon, style.Color, _icons.Find(id), record.Quantity, item.Level);
        }
        // Runs before the type test, so items that are no cloth, which get no lines below, are
        // cleared too.
        petItem->ClearParameters();
        if (item.Type != EItemType::Cloth) continue;
        for (const ClothParameter& parameter : _clothes.Get(id)->Parameters) {
            const std::optional<std::string> key = LabelKey(parameter.Type);
            if (!key) continue;
            Ui::Hud::OfferItemParameterBehaviour* line = petItem->GetParameterLine();
            // Out of lines: the item's remaining parameters are dropped, and the loop goes on with
            // the next record.
            if (line == nullptr) break;
            if (Platform::Ui::Image* icon = line->Icon.Get())
                icon->SetSprite(_icons.Find("UiIcons." + ToString(parameter.Type)));
            // The label joins the localized name and the amount without its fraction: 12.9 ends as
            // 12.
            if (Platform::Ui::Label* value = line->Value.Get())
                value->SetCharArray(_localization.Find(*key).Str() + " " +
                                    std::to_string(static_cast<std::int32_t>(parameter.Amount)));
            line->Owner().SetActive(true);
        }
    }

    // A separate pass over all records, so the coins are set wherever they stand in the list, even
    // when no pet item was available.
    for (const ::Trade::ItemRecord& record : records)
        if (IsCoins(record)) pack.SetCoins(record.Quantity);

    pack.Owner().SetActive(true);
}

} // namespace Ui::Offers
