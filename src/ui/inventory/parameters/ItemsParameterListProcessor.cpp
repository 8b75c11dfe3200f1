/*
 * Turns an item into the rows of its parameter list. One processor reads a live item, with its
 * quantity, wear and buffs; the other reads the configured records of an item id. Both clear the
 * list, hide the ammo box and then choose rows by item type, sharing the formatting in the local
 * Rows helper. Rows appear in the order of the calls, and the list throws when it runs out of
 * them. Formatted numbers pass through one shared buffer, so they are copied out before anything
 * else may write to it.
 */
#include "ui/inventory/parameters/ItemsParameterListProcessor.h"

#include "core/text/StringFast.h"
#include "core/text/TimeFormatExtensions.h"
#include "economy/store/EntryExtensions.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/styles/StyleRecords.h"
#include "ui/inventory/keys/ParameterListBehaviour.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace Ui::Inventory {

namespace {

using ::Ecs::Shared::ECloth;
using ::Ecs::Shared::EWeaponType;
using ::Storekeeper::Clothes::ClothParameter;
using ::Storekeeper::Clothes::EClothParameter;
using Style = Ui::Styles::EParameterStyle;
using Zelk::Storekeeper::EItemType;

constexpr const char* ListTag = "[ItemsParameterListProcessor]";

// A whole number held within the int range; NaN is 0.
std::int32_t Whole(double value) {
    // These checks come before the cast because converting NaN or an out-of-range double to an
    // integer is undefined. The cast itself drops the fraction, so callers apply ceil or trunc
    // first to state the rounding they want.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Hands out the shared buffer emptied. A second call wipes whatever the first has not yet copied
// out.
Zelk::Extensions::StringFast& Text() { return Zelk::Extensions::TimeFormatExtensions::Builder().Clear(); }

bool IsPet(ECloth type) { return type == ECloth::PetBag || type == ECloth::PetBody || type == ECloth::PetMask; }

// The rows both processors share; the localization answers every name.
class Rows {
public:
    // Keeps references only; a Rows lives for one Process call and must not outlast its arguments.
    Rows(ParameterListBehaviour& list, const Zelk::Localization::ILocalization& localization, UmpireContext& umpire)
        : _list(list), _localization(localization), _umpire(umpire) {}

    void HideAmmo(Platform::Engine::SceneObject* ammoBox) {
        if (ammoBox != nullptr) ammoBox->SetActive(false);
    }

    // One row per parameter, in array order: "+5" / "-5", healing after the player's heal effect.
    void Consumable(std::span<const ::Storekeeper::ConsumableParameter> parameters) {
        for (const ::Storekeeper::ConsumableParameter& parameter : parameters) {
            const float amount = parameter.Amount;
            float v = std::fabs(amount);
            // The heal effect is added before rounding up: an amount of 10 with an effect of 2.5
            // gives 12.5 and reads "+13".
            if (parameter.Type == ::Storekeeper::EConsumableParameter::Health) v = HealEffect(v);
            // The magnitude is rounded up and the sign added separately, so -2.3 reads "-3".
            Signed(Name("EConsumableParameter", ::Storekeeper::ToString(parameter.Type)), amount > 0,
                   Whole(std::ceil(static_cast<double>(v))), amount > 0 ? Style::Capacity : Style::Damage);
        }
    }

    void Weapon(const ::Storekeeper::Weapons::WeaponItem& weapon, Platform::Engine::SceneObject* ammoBox,
                Platform::Ui::Label* ammoLabel) {
        _list.AddParameter(Name("EConsumableParameter", "Attack"), weapon.Attack, Style::Damage);
        // Melee weapons also list their stealth damage: an attack of 20 with a multiplier of 3
        // gives 60.
        if (weapon.Type() == EWeaponType::Melee) {
            _list.AddParameter(Name("EClothParameter", "StealthAttack"),
                               weapon.StealthMultiplier * static_cast<float>(weapon.Attack), Style::Damage);
        }
        // A chance or bonus of 0.01 or less in size gets no row; 0.05 reads "5%".
        if (std::fabs(weapon.CriticalChance) > 0.01F)
            _list.AddPercent(Name("EClothParameter", "CriticalChance"), weapon.CriticalChance, Style::Damage);
        if (std::fabs(weapon.CriticalDamage) > 0.01F)
            _list.AddPercent(Name("EClothParameter", "CriticalDamage"), weapon.CriticalDamage, Style::Damage);
        // The range row depends on the ammo box too: a caller that passes none gets neither. The
        // box was hidden earlier by HideAmmo, so only a ranged weapon brings it back.
        if (weapon.Type() == EWeaponType::Ranged && ammoBox != nullptr) {
            ammoBox->SetActive(true);
            if (ammoLabel != nullptr) ammoLabel->SetCharArray(_localization.Find(weapon.Ammo.Value(), "Name").View());
            _list.AddParameter(Name("Weapon", "Range"), weapon.Range, Style::Speed);
        }
        // The time of one full attack, not a rate: a cooldown of 0.5 and a duration of 0.25 give
        // 0.75, and a lower number is faster.
        _list.AddParameter(Name("EClothParameter", "AttackSpeed"), weapon.AttackCooldown + weapon.Duration,
                           Style::Speed);
        // Rounded up, so 12.1 is listed as 13.
        _list.AddParameter(Name("Ui.Share.DamagePerSeconds"),
                           Whole(std::ceil(static_cast<double>(Trade::EntryExtensions::GetDps(weapon)))),
                           Style::Damage);
        ClothParameters(weapon.Parameters);
    }

    // Skips the parameters dedicated rows show.
    void ClothParameters(std::span<const ClothParameter> parameters) {
        for (const ClothParameter& parameter : parameters) {
            if (std::find(ClothParametersWithDifferentDrawers.begin(), ClothParametersWithDifferentDrawers.end(),
                          parameter.Type) != ClothParametersWithDifferentDrawers.end())
                continue;
            const std::string name = ::Storekeeper::Clothes::ToString(parameter.Type);
            // A parameter is shown either as a percentage or as an amount; Percent wins whenever
            // it is more than 0.001 in size, and Amount is then ignored.
            const bool percent = std::fabs(parameter.Percent) > 0.001F;
            const float a = percent ? parameter.Percent : parameter.Amount;
            auto& text = Text();
            text.Append(a > 0 ? '+' : '-');
            if (percent) {
                // In single precision, as the tables hold it: 0.29 reads 29%, not 28%.
                text.Append(Whole(std::trunc(std::fabs(parameter.Percent * 100.0F)))).Append('%');
            } else {
                // Amounts round up in size while percentages are cut: an amount of -2.1 reads
                // "-3", a percentage of 0.155 reads "+15%".
                text.Append(Whole(std::ceil(std::fabs(static_cast<double>(parameter.Amount)))));
            }
            // Copied before the name is looked up: the buffer is shared.
            _value.assign(text.ToCharArrayAndClear());
            // The parameter's own colour is for gains only; a loss takes the damage colour
            // whatever its type.
            _list.AddParameter(Name("EClothParameter", name), _value,
                               a > 0 ? ClothStyle(parameter.Type) : Style::Damage);
        }
    }

    void Durability(std::int32_t value, std::int32_t max) {
        _list.AddParameter(Name("EClothParameter", "Durability"), value, max, Style::Durability);
    }
    void InfiniteDurability() {
        _value.assign(_localization.Find("Ui.Share.InfiniteDurability").View());
        _list.AddParameter(Name("EClothParameter", "Durability"), _value, Style::Durability);
    }

    void PetRow() {
        _value.assign(_localization.Find("Ui.Buttons.Yes").View());
        _list.AddParameter(Name("Ui.Pet.PetEquipment"), _value, Style::None);
    }

    void Slots(std::int32_t slots) {
        _list.AddParameter(Name("EClothParameter.InventorySlots"), slots, Style::Capacity);
    }

    void DamagedSlots(std::int32_t damaged) {
        const std::string name = Name("EClothParameter.DamageSlots");
        // No damage is shown as the localized word for no instead of a zero.
        if (damaged == 0) {
            _value.assign(_localization.Find("Ui.Buttons.No").View());
            _list.AddParameter(name, _value, Style::Damage);
        } else {
            _list.AddParameter(name, damaged, Style::Damage);
        }
    }

    // The bag's slot count; none, with one error naming the item, when configuration gives none.
    const ClothParameter* SlotsMax(const ::Storekeeper::Clothes::ClothItem& cloth) {
        // Callers must test the result for null; they leave out the slot rows in that case.
        const ClothParameter* slots = cloth.FindParameter(EClothParameter::InventorySlotsMax);
        if (slots == nullptr) {
            D::Error(ListTag, "The bag [" + cloth.Parent().Value() +
                                  "] has no InventorySlotsMax parameter, so its slots are not listed");
        }
        return slots;
    }

    // A signed whole amount: "+" when positive, else "-", then the magnitude.
    void Signed(const std::string& name, bool positive, std::int32_t magnitude, Style style) {
        // Copied into the scratch string at once, which frees the shared buffer for the next row.
        _value.assign(Text().Append(positive ? '+' : '-').Append(magnitude).ToCharArrayAndClear());
        _list.AddParameter(name, _value, style);
    }

    std::string Name(std::string_view domain, std::string_view key) const {
        return _localization.Find(domain, key).Str();
    }
    std::string Name(std::string_view domainKey) const { return _localization.Find(domainKey).Str(); }

    ParameterListBehaviour& List() { return _list; }
    const Zelk::Localization::ILocalization& Localization() const { return _localization; }

private:
    // The player's healing after their heal-effect modifier.
    float HealEffect(float v) const {
        UmpireEntity* player = _umpire.playerEntity();
        // Without a player, or before the player has a buffed character, the configured amount is
        // shown unchanged.
        if (player == nullptr || !player->hasBuffedCharacter() || !player->buffedCharacter().Reference) return v;
        return v + player->buffedCharacter().Reference->HealEffect;
    }

    // The parameter's own colour when positive; the parameters no style table covers show plain.
    static Style ClothStyle(EClothParameter type) {
        // Compares enum positions, so the order of EClothParameter matters: a value placed after
        // AdditionalResources shows plain and never reaches GetStyle.
        if (static_cast<std::int32_t>(type) > static_cast<std::int32_t>(EClothParameter::AdditionalResources))
            return Style::None;
        return Ui::Styles::ParameterStyle::GetStyle(type);
    }

    ParameterListBehaviour& _list;
    const Zelk::Localization::ILocalization& _localization;
    UmpireContext& _umpire;
    // Scratch for a row's value text, reused to save allocations. The next row that formats a
    // value overwrites it, so no reference to it may be kept.
    std::string _value;
};

} // namespace

void ItemsParameterListProcessor::Process(ParameterListBehaviour& list, const ItemsEntity& item,
                                          Platform::Engine::SceneObject* ammoBox,
                                          Platform::Ui::Label* ammoLabel) const {
    // Cleared before the first add, because adding continues from the last row filled.
    list.Clear();
    Rows rows(list, _localization, _umpire);
    if (item.isStackable() && item.hasQuantity() && item.hasStackSize()) {
        std::int32_t stack = item.stackSize().Value;
        // The additional stack size counts only while the item's buff is active: 20 plus 10 shows
        // a quantity of 5 as "5/30", otherwise as "5/20".
        if (item.isActiveItemBuff() && item.hasAdditionalStackSize()) stack += item.additionalStackSize().Value;
        list.AddParameter(rows.Name("Organizer.Craft.Quantity"), item.quantity().Value, stack, Style::Quantity);
    }
    // Done before the type check below, so an item without a type does not leave the previous
    // weapon's ammo box showing.
    rows.HideAmmo(ammoBox);
    if (!item.hasItemType()) return;

    // Shared by the cloth, weapon and tool cases, which call it last so that durability closes
    // their rows. An item without durability gets no row.
    const auto durability = [&] {
        if (!item.hasDurability()) return;
        if (item.isInfiniteDurability()) {
            rows.InfiniteDurability();
            return;
        }
        float extra = 0;
        float extraMax = 0;
        if (item.isActiveItemBuff() && item.hasAdditionalDurability()) {
            extra = item.additionalDurability().Value;
            extraMax = item.additionalDurability().Max;
        }
        // The buff's extra is added before rounding up: 9.2 of 50 with an extra of 5 and 5 reads
        // "15/55".
        rows.Durability(Whole(std::ceil(static_cast<double>(item.durability().Value) + extra)),
                        Whole(std::ceil(static_cast<double>(item.durability().Max) + extraMax)));
    };

    switch (item.itemType().Value) {
    case EItemType::Consumable:
        if (item.hasConsumeParameters() && item.consumeParameters().Array)
            rows.Consumable(*item.consumeParameters().Array);
        break;
    case EItemType::Cloth: {
        if (!item.hasCloth() || !item.cloth().Item) break;
        const ::Storekeeper::Clothes::ClothItem& cloth = *item.cloth().Item;
        const ECloth type = cloth.Type();
        if (IsPet(type)) {
            rows.PetRow();
            // A pet bag lists its slots and then goes on to its cloth parameters and durability,
            // unlike an ordinary bag.
            if (type == ECloth::PetBag) {
                if (const ClothParameter* slots = rows.SlotsMax(cloth)) rows.Slots(Whole(std::trunc(slots->Amount)));
            }
        }
        if (type == ECloth::Bag) {
            if (const ClothParameter* slots = rows.SlotsMax(cloth)) {
                const std::int32_t broken = item.hasBrokenCells() && item.brokenCells().List
                                                ? static_cast<std::int32_t>(item.brokenCells().List->size())
                                                : 0;
                // Usable slots are the configured maximum less the broken cells: 20 with 3 broken
                // lists 17, and the next row lists the 3.
                rows.Slots(Whole(std::trunc(static_cast<double>(slots->Amount) - broken)));
                rows.DamagedSlots(broken);
            }
            // Leaves the switch here, so an ordinary bag lists neither cloth parameters nor
            // durability.
            break;
        }
        rows.ClothParameters(cloth.Parameters);
        durability();
        break;
    }
    case EItemType::Weapon:
        if (!item.hasWeapon() || !item.weapon().Item) break;
        rows.Weapon(*item.weapon().Item, ammoBox, ammoLabel);
        durability();
        break;
    case EItemType::Tool: {
        if (item.hasTool() && item.tool().Item) {
            const ::Storekeeper::Tools::ToolItem& tool = *item.tool().Item;
            if (const ClothParameter* extra =
                    ::Storekeeper::Clothes::FindIn(tool.Parameters, EClothParameter::AdditionalResources)) {
                // The name is looked up before the shared buffer is filled, so the lookup cannot
                // disturb the value.
                const std::string name =
                    rows.Name("Ui.Share.AdditionalResources", ::Storekeeper::Tools::ToString(tool.Type()));
                // The stored amount is what comes on top of the normal yield, so an extra of 1 is
                // shown as a factor of 2.
                const std::string value(Text().Append('X').Append(extra->Amount + 1.0F).ToCharArrayAndClear());
                list.AddParameter(name, value, Style::Defense);
            }
        }
        durability();
        break;
    }
    case EItemType::Modification:
        if (item.hasModificationParameters() && item.modificationParameters().Array) {
            for (const auto& parameter : *item.modificationParameters().Array) {
                // Unlike a cloth parameter, a modification is always read as an amount, rounded up
                // in size: 1.2 reads "+2".
                rows.Signed(
                    rows.Name("EModificationParameter", ::Storekeeper::ModificationKits::ToString(parameter.Type)),
                    parameter.Amount > 0, Whole(std::ceil(std::fabs(static_cast<double>(parameter.Amount)))),
                    parameter.Amount > 0 ? Style::Capacity : Style::Damage);
            }
        }
        break;
    case EItemType::Drawing: {
        if (!item.hasItemId()) break;
        const Ui::Drawings::OpenedItemData opened = _drawings.GetOpenedItemData(item.itemId().Id);
        // Shows the name of the item type the drawing opens, found under its type id followed by
        // ".Name".
        const std::string value = rows.Name(opened.ItemTypeId.Value() + ".Name");
        list.AddParameter(rows.Name("Ui.Drawings.Opens.Label"), value, Style::Drawing);
        break;
    }
    case EItemType::Dropbox: {
        if (!item.hasGrade()) break;
        std::string value = rows.Name("EGrade", Zelk::Storekeeper::ToString(item.grade().Value));
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        list.AddParameter(rows.Name("Ui.Lootboxes.Rarity"), value, Style::Grade);
        break;
    }
    default:
        break;
    }
}

void ItemsEntryParameterListProcessor::Process(ParameterListBehaviour& list, const Zelk::Storekeeper::ItemId& id,
                                               Platform::Engine::SceneObject* ammoBox,
                                               Platform::Ui::Label* ammoLabel) const {
    // Looked up before the list is cleared, so if the lookup throws the old rows stay in place.
    const Zelk::Storekeeper::Item& item = _items.Get(id);
    list.Clear();
    Rows rows(list, _localization, _umpire);
    rows.HideAmmo(ammoBox);
    switch (item.Type) {
    case EItemType::Consumable: {
        const auto& row = _consumables.Get(id);
        if (row && row->Parameters) rows.Consumable(*row->Parameters);
        break;
    }
    case EItemType::Cloth: {
        const auto& row = _clothes.Get(id);
        if (!row) break;
        const ECloth type = row->Type();
        if (IsPet(type)) rows.PetRow();
        // From configuration both kinds of bag stop after their slot row; there are no broken
        // cells to subtract without a live item.
        if (type == ECloth::Bag || type == ECloth::PetBag) {
            if (const ClothParameter* slots = rows.SlotsMax(*row)) rows.Slots(Whole(std::trunc(slots->Amount)));
            break;
        }
        rows.ClothParameters(row->Parameters);
        // With no wear to report, the maximum stands on both sides: 50 reads "50/50". A durability
        // of 0 gives no row.
        if (row->Durability > 0) rows.Durability(row->Durability, row->Durability);
        break;
    }
    case EItemType::Weapon: {
        const auto& row = _weapons.Get(id);
        if (!row) break;
        rows.Weapon(*row, ammoBox, ammoLabel);
        if (row->Durability > 0) {
            if (row->IsInfiniteDurability) {
                rows.InfiniteDurability();
            } else {
                rows.Durability(row->Durability, row->Durability);
            }
        }
        break;
    }
    // The remaining types have no rows here, so their list stays empty.
    default:
        break;
    }
}

} // namespace Ui::Inventory
