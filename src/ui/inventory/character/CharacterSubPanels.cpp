// The character panel's ammunition box, bonus-set rows and characteristic rows.

#include "core/text/TimeFormatExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/shared/ViewRecords.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/character/CharacterFigures.h"
#include "ui/inventory/character/CharacterPanel.h"
#include "ui/inventory/character/CharacterPanelView.h"

#include <algorithm>
#include <limits>

namespace Ui::Organizers {

namespace {

// The two counts added, held within the int range.
std::int32_t AddRounds(std::int32_t a, std::int32_t b) {
    // Added in 64 bits, where two 32-bit counts cannot overflow, and only then clamped: 2147483647
    // + 10 gives 2147483657, which comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Meeting the requirement exactly counts as reached: 2 worn of 2 is reached, 1 of 2 is not.
bool IsReached(const Ecs::Storekeeper::BonusSetElement& element) { return element.CountItems >= element.CountRequired; }

// Reached tiers first, then more items worn, then the set id, then the smaller required count.
bool BonusSetBefore(const Ecs::Umpire::BonusSetElementRef& a, const Ecs::Umpire::BonusSetElementRef& b) {
    // A null entry is never drawn; it goes last.
    if (!a || !b) return a && !b;
    // Each test decides only when the two sides differ, else the next one does. With 2 of 2, 3 of
    // 4 and 1 of 2, the order is 2 of 2 (reached), then 3 of 4, then 1 of 2.
    if (IsReached(*a) != IsReached(*b)) return IsReached(*a);
    if (a->CountItems != b->CountItems) return a->CountItems > b->CountItems;
    if (a->Id.Value() != b->Id.Value()) return a->Id.Value() < b->Id.Value();
    return a->CountRequired < b->CountRequired;
}

} // namespace

// ---- Characteristic rows

void PlayerCharacteristicBehaviour::SetValue(float value) {
    // A label that is gone is skipped without error. The builder is cleared first so that no
    // earlier text leads the number; 12.9 is written as 12.
    if (Platform::Ui::Label* live = _value.Get())
        live->SetCharArray(Zelk::Extensions::TimeFormatExtensions::Builder()
                               .Clear()
                               .Append(CharacterFigures::Truncate(value))
                               .ToCharArrayAndClear());
}

void PlayerCharacteristicBehaviour::SetText(std::string_view text) {
    if (Platform::Ui::Label* live = _value.Get()) live->SetCharArray(text);
}

// ---- Ammunition panel

void CharacterAmmoPanel::Refresh(CharacterPanelView& view) {
    // Finds the weapon by the instance id the player holds as active. No player, no active weapon
    // or no such item all end as null, which clears the box.
    GameEntity* player = _game.playerEntity();
    const ItemsEntity* weapon = player != nullptr && player->hasWeaponActive()
                                    ? GetEntityWithItemInstanceId(_items, player->weaponActive().Id)
                                    : nullptr;
    // A weapon without both ammunition and a magazine, such as a melee one, is treated as no
    // weapon.
    if (weapon != nullptr && !(weapon->hasWeaponAmmo() && weapon->hasWeaponMagazine())) weapon = nullptr;
    Refresh(view, weapon);
}

void CharacterAmmoPanel::Refresh(CharacterPanelView& view, const ItemsEntity* weapon) {
    AmmoContainerBehaviour* box = view.RangedAmmo.Get();
    if (box == nullptr) return;
    // Tested again because this overload can be given a weapon directly, and the reads below need
    // both components.
    if (weapon == nullptr || !weapon->hasWeaponAmmo() || !weapon->hasWeaponMagazine()) {
        box->Clear();
        return;
    }
    const Zelk::Storekeeper::ItemId& ammo = weapon->weaponAmmo().Item;
    std::int32_t inClip = weapon->weaponMagazine().Value;
    // The additional magazine counts only while the item's buff is active: 30 rounds plus 10 show
    // as 40 with it and as 30 without.
    if (weapon->isActiveItemBuff() && weapon->hasAdditionalWeaponMagazine())
        inClip = AddRounds(inClip, weapon->additionalWeaponMagazine().Value);
    // The inventory counts 0 of what the player does not carry; an id without an icon hands the
    // box none, which shows its placeholder.
    box->Refresh(_icons.Find(ammo), inClip, _inventory.Count(ammo));
}

// ---- Bonus sets

void CharacterBonusSetPanel::Refresh(CharacterPanelView& view, UmpireEntity& player) {
    Hud::CharacterBonusSetPanelView* panel = view.BonusSetPanelView.Get();
    if (panel == nullptr) return;
    _lastView = panel;
    static const std::vector<Ecs::Umpire::BonusSetElementRef> none;
    std::vector<Ecs::Umpire::BonusSetElementRef>* list =
        player.hasBonusSets() && player.bonusSets().List ? player.bonusSets().List.get() : nullptr;
    // Sorts the player's own list in place, not a copy, so other readers of that list see the new
    // order. The stable sort keeps equal entries where they were, so rows do not swap between
    // redraws.
    if (list != nullptr) std::stable_sort(list->begin(), list->end(), BonusSetBefore);
    const std::vector<Ecs::Umpire::BonusSetElementRef>& elements = list != nullptr ? *list : none;

    // The equipment group and the buffs group are exclusive: an empty or absent list shows the
    // first, any entry the second.
    if (Platform::Engine::SceneObject* equip = panel->EquipArmorGroup.Get()) equip->SetActive(elements.empty());
    if (Platform::Engine::SceneObject* buffs = panel->BuffsGroup.Get()) buffs->SetActive(!elements.empty());
    // Runs over all rows, not just those in use, so rows left from a longer list are switched off.
    // With 4 rows and 2 elements, rows 2 and 3 go dark.
    for (std::size_t i = 0; i < panel->Buffs.size(); ++i) {
        if (Hud::CharacterBonusSetBuffView* row = panel->Buffs[i].Get())
            row->Owner().SetActive(i < elements.size() && elements[i] != nullptr);
    }
    if (elements.empty()) return;

    const std::size_t rows = std::min(elements.size(), panel->Buffs.size());
    for (std::size_t i = 0; i < rows; ++i) {
        Hud::CharacterBonusSetBuffView* row = panel->Buffs[i].Get();
        if (row == nullptr || !elements[i]) continue;
        const Ecs::Storekeeper::BonusSetElement& element = *elements[i];
        if (Platform::Ui::Label* count = row->CountItems.Get()) {
            // Shows the required count, not the worn one: a tier needing 3 items reads "3:".
            count->SetCharArray(Zelk::Extensions::TimeFormatExtensions::Builder()
                                    .Clear()
                                    .Append(element.CountRequired)
                                    .Append(':')
                                    .ToCharArrayAndClear());
        }
        if (Platform::Ui::Label* label = row->Label.Get()) {
            // Only the first buff names the row; a missing list, an empty one or a null first
            // entry leaves the text empty.
            const bool hasBuff = element.Buffs && !element.Buffs->empty() && element.Buffs->front();
            label->Text(hasBuff ? _model.GetBuffLabel(*element.Buffs->front(), element.UniqueBuff) : std::string());
            label->SetColor(
                _style.GetColor(IsReached(element) ? Styles::ETextType::LightGreen : Styles::ETextType::GrayB7B7B7));
        }
        const Ecs::Storekeeper::SetStyle& style = _model.GetStyle(element.Id);
        if (Platform::Ui::Image* icon = row->Icon.Get()) {
            icon->SetSprite(style.Icon);
            icon->SetColor(style.Color);
        }
    }
}

} // namespace Ui::Organizers
