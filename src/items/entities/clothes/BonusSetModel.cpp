/*
 * Looks up bonus sets in the table and builds the labels and icons shown for them. Row lookups
 * scan the list in table order and skip null rows. Lookups by records or by set id return
 * references to member buffers, each valid until the same lookup runs again; the lookup by one
 * item returns a list of its own. The label methods share the _text buffer but return copies, so a
 * later label does not change an earlier one.
 */
#include "items/entities/clothes/BonusSetModel.h"

#include "character/entities/buffs/AClothBuff.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/styles/StyleConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Ecs::Storekeeper {

namespace Store = ::Zelk::Storekeeper;
using ::Storekeeper::BonusSet;
using ::Storekeeper::BonusSetId;

namespace {

bool Lists(const BonusSet& row, const Store::ItemId& item) {
    return std::find(row.Items.begin(), row.Items.end(), item) != row.Items.end();
}

// One shared item is enough; the records need not cover the whole set.
bool ListsAny(const BonusSet& row, std::span<const ::Trade::ItemRecord> records) {
    for (const ::Trade::ItemRecord& record : records) {
        for (const Store::ItemId& item : row.Items) {
            if (record.Id.Value() == item.Value()) return true;
        }
    }
    return false;
}

// A 32-bit float in general form: at most seven significant digits, no trailing zeros.
void AppendGeneral(std::string& text, float value) {
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(value));
    // snprintf returns the length it wanted, which may pass the buffer, so the append is held to
    // what was written, without the closing zero.
    if (length > 0) text.append(digits, static_cast<std::size_t>(std::min<int>(length, sizeof digits - 1)));
}

// The magnitude cut toward zero, written without a sign; a magnitude past any integer is written
// whole rather than cast, which would overflow.
void AppendTruncated(std::string& text, float magnitude) {
    char digits[64];
    // Cut before printing because the format itself rounds: 12.9 would come out as 13 instead of
    // 12. Even the largest float has 39 digits and fits the buffer.
    const int length = std::snprintf(digits, sizeof digits, "%.0f", std::trunc(static_cast<double>(magnitude)));
    if (length > 0) text.append(digits, static_cast<std::size_t>(std::min<int>(length, sizeof digits - 1)));
}

void RemoveAll(std::string& text, std::string_view part) {
    // The search goes on from the place of the erasure. The part must not be empty: an empty one
    // would be found at the same place forever.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

} // namespace

BonusSetModel::BonusSetModel(const BonusSetModelNeeds& needs) : Keeps(needs) { _text.reserve(32); }

std::shared_ptr<::Ecs::Umpire::IBuff> BonusSetModel::CreateBuff(const ::Ecs::Umpire::IEffect& effect) const {
    return _buffFactory.Create(effect);
}

BonusSetModel::Rows BonusSetModel::GetItemBonusSets(const Store::ItemId& item) const {
    Rows rows;
    // The list itself must be set; only its rows may be null.
    for (const auto& row : *_data.List) {
        if (row && Lists(*row, item)) rows.push_back(row);
    }
    return rows;
}

Store::RecordPtr<BonusSet> BonusSetModel::GetFirstItemBonusSets(const Store::ItemId& item) const {
    for (const auto& row : *_data.List) {
        if (row && Lists(*row, item)) return row;
    }
    return nullptr;
}

const BonusSetModel::Rows& BonusSetModel::GetItemBonusSets(std::span<const ::Trade::ItemRecord> records) {
    _recordRows.clear();
    for (const auto& row : *_data.List) {
        if (row && ListsAny(*row, records)) _recordRows.push_back(row);
    }
    return _recordRows;
}

const BonusSetModel::Rows& BonusSetModel::GetBonusSets(const BonusSetId& id) {
    _idRows.clear();
    for (const auto& row : *_data.List) {
        if (row && row->Id == id) _idRows.push_back(row);
    }
    return _idRows;
}

bool BonusSetModel::TryFindBonusTagForItem(const Store::ItemId& item, BonusSetId& id) const {
    if (const auto row = GetFirstItemBonusSets(item)) {
        id = row->Id;
        return true;
    }
    // A miss resets the caller's id, so no earlier value survives in it.
    id = BonusSetId();
    return false;
}

std::optional<BonusSetId> BonusSetModel::FindBonusTagForItem(const Store::ItemId& item) const {
    if (const auto row = GetFirstItemBonusSets(item)) return row->Id;
    return std::nullopt;
}

BonusSetModel::Elements BonusSetModel::GetBonusSets(const ItemsEntity& item, const BonusSetId& id) {
    UmpireEntity* wearer = nullptr;
    if (item.hasContainerId()) {
        if (StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, item.containerId().Id);
            container != nullptr && container->hasOwner()) {
            wearer = GetEntityWithId(_umpire, container->owner().Id);
        }
    }
    // The player stands in when the item lies in no owned container, and also when the owner found
    // has no bonus sets.
    if (wearer == nullptr || !wearer->hasBonusSets()) wearer = _umpire.playerEntity();
    Elements elements;
    if (wearer == nullptr || !wearer->hasBonusSets() || !wearer->bonusSets().List) return elements;
    for (const auto& element : *wearer->bonusSets().List) {
        if (element && element->Id == id) elements.push_back(element);
    }
    return elements;
}

std::int32_t BonusSetModel::GetCountItems(const Elements& elements) {
    // The first element alone gives the count; an empty list or a null first element counts as 0.
    return elements.empty() || !elements.front() ? 0 : elements.front()->CountItems;
}

const SetStyle& BonusSetModel::GetStyle(const BonusSetId& id) const {
    // Sources are asked in order and the first match wins, so an earlier source overrides a later
    // one for the same id.
    for (const ISetStyles* source : _styles) {
        for (const SetStyle& style : source->SetStyles()) {
            if (style.SetId == id) return style;
        }
    }
    throw Platform::Exception("Bonus Set Style for id '" + id.Value() + "' not found!");
}

std::string BonusSetModel::GetLabel(std::string_view key) const { return _localization.Find(key).Str(); }

std::string BonusSetModel::GetEffectLabel(const ::Ecs::Umpire::IEffect& effect, bool unique) {
    _text.clear();
    _text.append(_localization.Find("Buff", ::Storekeeper::ToString(effect.Parameter())).View());
    if (!unique) {
        _text.push_back(' ');
        // A flat amount hides the multiplier. An addition of 5 reads " +5"; with no addition, a
        // multiplier of -0.25 reads " -25%".
        if (effect.Add() != 0) {
            _text.push_back(effect.Add() > 0 ? '+' : '-');
            AppendTruncated(_text, std::fabs(effect.Add()));
        } else {
            _text.push_back(effect.Multiplier() > 0 ? '+' : '-');
            AppendTruncated(_text, std::fabs(effect.Multiplier() * 100.0F));
            _text.push_back('%');
        }
    }
    return _text;
}

std::string BonusSetModel::GetBuffLabel(const ::Ecs::Umpire::IBuff& buff, bool unique) {
    _text.assign(buff.Name());
    // What is left after the removal is the key for the localized name, so this must come before
    // the lookup.
    RemoveAll(_text, "Parameter");
    // The found text never views the buffer it was asked with.
    const ::Zelk::Localization::LocalizedText name = _localization.Find("Buff", _text);
    _text.assign(name.View());
    const auto* cloth = dynamic_cast<const ::Ecs::Umpire::AClothBuff*>(&buff);
    if (unique || cloth == nullptr) return _text;
    const float add = cloth->Add();
    // An amount of exactly 1 shows the name alone. Otherwise 0.25 reads " + 25%", 3 reads " + 3",
    // and 0 falls back to the percent field.
    if (add == 1) return _text;
    _text += " + ";
    if (add == 0) {
        // In floats 0.15 times 100 is slightly above 15; the seven-digit form still writes "15".
        AppendGeneral(_text, cloth->Percent() * 100.0F);
        _text += '%';
    } else if (add < 1) {
        // A negative amount reads as a percentage too.
        AppendGeneral(_text, add * 100.0F);
        _text += '%';
    } else {
        AppendGeneral(_text, add);
    }
    return _text;
}

::Ui::IconSprite BonusSetModel::GetBonusIcon(const std::string& iconId) const { return _icons.Find(iconId); }

::Ui::IconSprite BonusSetModel::GetBonusIcon(const BonusSet& row) const {
    // A row without icons gives a null sprite; of several icons only the first is used.
    if (!row.Icons || row.Icons->empty()) return nullptr;
    return GetBonusIcon(row.Icons->front().Value());
}

} // namespace Ecs::Storekeeper

namespace Ecs::Storekeeper {

// The span copies no styles, so it is valid only while the config's entries stay in place.
std::span<const SetStyle> StyleConfigSetStyles::SetStyles() const { return _style.SetStyles; }

} // namespace Ecs::Storekeeper
