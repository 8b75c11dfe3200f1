/*
 * Fills the repair panel's description of the chosen item and repair kit. A new item or kit in the
 * presenter calls the model, which writes names, icons and texts back to presenter properties, and
 * the subscriptions made in BindViews copy those to the panel's elements. Parameter lines take
 * another path: the model asks the builder for them one by one, and the builder reuses the lines
 * of the previous item. Finalize must follow the last line of an item, since it hides leftovers
 * and frees the lines for the next one.
 */
#include "ui/inventory/repair/RepairDescription.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyleRecords.h"
#include "ui/inventory/repair/RepairList.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Ui::Repair {

using ::Storekeeper::Clothes::EClothParameter;
using Ui::Styles::EParameterStyle;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

namespace {

// A whole number for display; values past the integer range stop at its ends.
std::int32_t Whole(double value) {
    // NaN has to leave first: clamp would hand it back unchanged, and converting it to an integer
    // is undefined.
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// Gives the fewest digits that read back as the same value, whatever the locale: 3.0 becomes "3"
// and 2.5 stays "2.5". The type of the argument matters: 0.1f passed as a float gives "0.1", but
// widened to double it gives "0.10000000149011612".
std::string Shortest(auto value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, written.ptr);
}

// The four kinds the style table has no colour for show in the plain one.
EParameterStyle StyleOf(EClothParameter kind) {
    // These kinds must not reach GetStyle; the others take their style from it.
    switch (kind) {
    case EClothParameter::CriticalChance:
    case EClothParameter::CriticalDamage:
    case EClothParameter::SlotsBrokeOnDeath:
    case EClothParameter::GradeLevel:
        return EParameterStyle::None;
    default:
        return Ui::Styles::ParameterStyle::GetStyle(kind);
    }
}

} // namespace

DescriptionRepairPanelBuilder::DescriptionRepairPanelBuilder(const DescriptionRepairPanelBuilderNeeds& needs)
    : Keeps(needs) {
    // A weapon fills four lines: Attack, StealthAttack or Range, AttackSpeed and Durability.
    // Clothes with more parameters simply make the list grow.
    _lines.reserve(4);
}

// Shows a value against its maximum, so 45 and 100 read "45/100". Like the other overloads it
// returns the line, which lets the caller replace the key that CreateParameter has set.
RepairItemParameterPresenter& DescriptionRepairPanelBuilder::AddParameter(std::string_view name, std::int32_t value,
                                                                          std::int32_t max, EParameterStyle style) {
    RepairItemParameterPresenter& line = CreateParameter(name, style);
    line.Value.Value(std::to_string(value) + "/" + std::to_string(max));
    return line;
}

RepairItemParameterPresenter&
DescriptionRepairPanelBuilder::AddParameter(std::string_view name, const std::string& text, EParameterStyle style) {
    RepairItemParameterPresenter& line = CreateParameter(name, style);
    line.Value.Value(text);
    return line;
}

RepairItemParameterPresenter& DescriptionRepairPanelBuilder::AddParameter(std::string_view name, float value,
                                                                          EParameterStyle style) {
    RepairItemParameterPresenter& line = CreateParameter(name, style);
    line.Value.Value(FormatNumber(value));
    return line;
}

// Rounds to two decimals and drops trailing zeros: 1.125 becomes 112.5, then 112, and reads
// "1.12", while 0.375 becomes 37.5, then 38, and reads "0.38". Infinity and NaN skip the rounding
// and are written as text.
std::string DescriptionRepairPanelBuilder::FormatNumber(float value) {
    if (!std::isfinite(value)) return Shortest(static_cast<double>(value));
    // The default rounding mode takes halves to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    return Shortest(rounded);
}

// Takes the first line not yet written for the current item and asks the pool for a new one only
// when all are in use. After a weapon with four lines, clothes that need three overwrite the first
// three, and Finalize hides the fourth. A line's pool name comes from the parameter it was first
// made for, so it says nothing about what the line shows now.
RepairItemParameterPresenter& DescriptionRepairPanelBuilder::CreateParameter(std::string_view name,
                                                                             EParameterStyle style) {
    RepairItemParameterPresenter* line = nullptr;
    for (RepairItemParameterPresenter* used : _lines) {
        if (!used->IsChanged.Value()) {
            line = used;
            break;
        }
    }
    if (line == nullptr) {
        line = &Get("Parameter:" + std::string(name), _container);
        _lines.push_back(line);
    }
    line->Key.Value("EClothParameter." + std::string(name));
    line->Color.Value(_style.GetParameterStyle(style).Color);
    line->IsVisible.Value(true);
    // Marks the line as taken; without it the next parameter of the same item would overwrite this
    // one.
    line->IsChanged.Value(true);
    return *line;
}

RepairItemParameterPresenter& DescriptionRepairPanelBuilder::Get(std::string_view name, InstanceId container) {
    return _pool.Get(name, container);
}

// Adds no line for an item without durability. The additional durability counts only while the
// item's buff is active.
void DescriptionRepairPanelBuilder::SetDurability(const ItemsEntity& item) {
    if (!item.hasDurability()) return;
    float extra = 0;
    float extraMax = 0;
    if (item.isActiveItemBuff() && item.hasAdditionalDurability()) {
        extra = item.additionalDurability().Value;
        extraMax = item.additionalDurability().Max;
    }
    // Rounds up after adding, so part of a point still shows as a whole one: 49.2 with 10.5 extra
    // is 59.7 and reads 60, where rounding each first would give 61.
    const double value = std::ceil(static_cast<double>(item.durability().Value) + extra);
    const double max = std::ceil(static_cast<double>(item.durability().Max) + extraMax);
    AddParameter("Durability", Whole(value), Whole(max), EParameterStyle::Durability);
}

// The list is emptied along with the return to the pool, so the builder cannot write to a line it
// has given back.
void DescriptionRepairPanelBuilder::Clear() {
    for (RepairItemParameterPresenter* line : _lines) _pool.Return(*line);
    _lines.clear();
}

void DescriptionRepairPanelBuilder::Finalize() {
    for (RepairItemParameterPresenter* line : _lines) {
        // Visibility is read from the flag before the flag is reset; the other way round every
        // line would be hidden.
        line->IsVisible.Value(line->IsChanged.Value());
        line->IsChanged.Value(false);
    }
}

// A percentage beyond 0.001 in size wins over the amount, which is then ignored: amount 5 with
// percent 0.29 reads "+29%". Percentages drop their fraction, while amounts round away from zero,
// so -2.5 without a percentage reads "-3". The sign is written separately, hence the absolute
// values below.
std::string DescriptionRepairPanelModel::ClothValue(float amount, float percent) {
    const bool hasPercent = std::fabs(percent) > 0.001f;
    const float shown = hasPercent ? percent : amount;
    const std::string sign = shown > 0 ? "+" : "-";
    if (hasPercent) {
        // In single precision, as the tables hold it: 0.29 reads 29 %, not 28 %.
        const float scaled = std::fabs(percent * 100.0f);
        return sign + std::to_string(Whole(std::trunc(scaled))) + "%";
    }
    return sign + std::to_string(Whole(std::ceil(std::fabs(static_cast<double>(amount)))));
}

void DescriptionRepairPanelModel::OnChangeItem(const ItemInstanceId& id) {
    const ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
    // An id that matches no item leaves the previous description on screen.
    if (item == nullptr) return;
    const std::string key = item->hasLocalization() ? item->localization().Key : item->itemId().Id.Value();
    _presenter.ItemName.Value(key + ".Name");
    _presenter.ItemDescription.Value(key + ".Description");
    _presenter.ItemIcon.Value(item->hasIconId() ? item->iconId().Value : item->itemId().Id.Value());
    // DrawCloth does not touch this flag, so clothes chosen after a ranged weapon would otherwise
    // keep its ammo display.
    _presenter.IsAmmo.Value(false);
    // An item without a type counts as Trash and so ends in the exception below.
    const auto type = item->hasItemType() ? item->itemType().Value : Zelk::Storekeeper::EItemType::Trash;
    switch (type) {
    case Zelk::Storekeeper::EItemType::Weapon:
        DrawWeapon(*item);
        break;
    case Zelk::Storekeeper::EItemType::Cloth:
        DrawCloth(*item);
        break;
    default:
        throw Platform::Exception("Cant repair:[" + Zelk::Storekeeper::ToString(type) + "]");
    }
    // Durability comes after the item's own parameters, so it takes the last line.
    _builder.SetDurability(*item);
    _builder.Finalize();
}

void DescriptionRepairPanelModel::DrawWeapon(const ItemsEntity& item) {
    if (!item.hasWeapon() || !item.weapon().Item)
        throw Platform::Exception("[DescriptionRepairPanelModel] The weapon " + item.itemId().Id.Value() +
                                  " has no weapon data");
    const ::Storekeeper::Weapons::WeaponItem& weapon = *item.weapon().Item;
    // CreateParameter has just set the key to "EClothParameter.Attack"; weapons use another key
    // for it, as they do for Range below.
    _builder.AddParameter("Attack", static_cast<float>(weapon.Attack), EParameterStyle::Damage)
        .Key.Value("EConsumableParameter.Attack");
    switch (weapon.TypeId) {
    case Ecs::Shared::EWeaponType::Melee:
        _presenter.IsAmmo.Value(false);
        // The multiplier is applied to the plain attack: 20 with a multiplier of 2.5 shows 50.
        _builder.AddParameter("StealthAttack", weapon.StealthMultiplier * static_cast<float>(weapon.Attack),
                              EParameterStyle::Damage);
        break;
    case Ecs::Shared::EWeaponType::Ranged:
        _presenter.IsAmmo.Value(true);
        _builder.AddParameter("Range", weapon.Range, EParameterStyle::Speed).Key.Value("Weapon.Range");
        _presenter.AmmoType.Value(weapon.Ammo.Value() + ".Name");
        break;
    default:
        throw Platform::ArgumentOutOfRangeException("TypeId",
                                                    "[DescriptionRepairPanelModel] No lines for a weapon of kind " +
                                                        Ecs::Shared::ToString(weapon.TypeId));
    }
    // The sum of duration and cooldown, so a lower number means a faster weapon: 0.5 and 0.75 show
    // "1.25".
    _builder.AddParameter("AttackSpeed", weapon.Duration + weapon.AttackCooldown, EParameterStyle::Speed);
}

void DescriptionRepairPanelModel::DrawCloth(const ItemsEntity& item) {
    if (!item.hasCloth() || !item.cloth().Item)
        throw Platform::Exception("[DescriptionRepairPanelModel] The cloth " + item.itemId().Id.Value() +
                                  " has no cloth data");
    for (const ::Storekeeper::Clothes::ClothParameter& parameter : item.cloth().Item->Parameters) {
        if (parameter.Type == EClothParameter::InventorySlots) continue;
        // The same test as in ClothValue; the two must agree, or the colour could follow the
        // amount while the text shows the percentage. Amount 5 with percent -0.1 reads "-10%" in
        // the Damage style.
        const bool hasPercent = std::fabs(parameter.Percent) > 0.001f;
        const float shown = hasPercent ? parameter.Percent : parameter.Amount;
        const EParameterStyle style = shown > 0 ? StyleOf(parameter.Type) : EParameterStyle::Damage;
        _builder.AddParameter(::Storekeeper::Clothes::ToString(parameter.Type),
                              ClothValue(parameter.Amount, parameter.Percent), style);
    }
}

// A kit without a row has power 0 and logs a warning; an empty id, meaning no kit is chosen, does
// so silently. Negative power is raised to 0.
void DescriptionRepairPanelModel::OnRepairKit(const ItemId& kit) {
    float power = 0;
    if (_kits.Has(kit)) {
        power = std::max(_kits.Get(kit)->GetRepairPower(), 0.0f);
    } else if (!kit.Value().empty()) {
        D::Warning("[DescriptionRepairPanelModel] No kit row for " + kit.Value());
    }
    const std::int32_t count = _inventory.Count(kit);
    // With none of the kit in the inventory a plus sign stands in place of the number.
    _presenter.RepairKitCount.Value(count < 1 ? std::string("+") : std::to_string(count));
    _presenter.RepairKitIcon.Value(kit.Value());
    std::string text = _localization.Find("Ui.Repair.RepairPower").Str();
    const std::string shown = Shortest(power);
    // Replaces each "{0}" and continues behind the inserted number, so "Power {0}" with 12.5 reads
    // "Power 12.5".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + shown.size()))
        text.replace(at, 3, shown);
    _presenter.RepairPower.Value(text);
}

void DescriptionRepairPanelModel::OnClean() { _builder.Clear(); }

namespace {

DuderoEntity& Element(DuderoContext& context, const std::string& panel, std::string_view suffix) {
    const std::string name = panel + std::string(suffix);
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(context, name);
    if (element == nullptr)
        throw Platform::Exception("[DescriptionRepairPanel] The panel has no element \"" + name + "\"",
                                  "The repair panel's view must provide it");
    return *element;
}

// Looks the element up by name at each change instead of keeping a pointer, so it need not exist
// when the subscription is made, but must by the first change, or Element throws. The panel name
// is copied; the suffix is only a view and the context only a pointer, so both must outlive the
// subscription.
template <typename T, typename F>
void Show(Dudero::MutableProperty<T>& property, DuderoContext& context, const std::string& panel,
          std::string_view suffix, F write) {
    DuderoContext* live = &context;
    property.Subscribe(
        Dudero::Delegate<void(const T&)>::Of(
            property, [live, panel, suffix, write](const T& value) { write(Element(*live, panel, suffix), value); }),
        false);
}

} // namespace

// Names and the ammo type are passed as localization keys, while the repair power and the kit
// count are finished texts and go in as labels.
void DescriptionRepairPanel::BindViews(DuderoContext& context, const std::string& panelName) {
    using Text = const std::string&;
    Show(_presenter.ItemName, context, panelName, ".ItemHeader",
         [](DuderoEntity& element, Text key) { element.ReplaceLocalizationKey(key); });
    Show(_presenter.ItemDescription, context, panelName, ".ItemDescription",
         [](DuderoEntity& element, Text key) { element.ReplaceLocalizationKey(key); });
    Show(_presenter.ItemIcon, context, panelName, ".ItemIcon",
         [](DuderoEntity& element, Text icon) { element.ReplaceIconId(icon); });
    Show(_presenter.RepairPower, context, panelName, ".RepairPowerLabel",
         [](DuderoEntity& element, Text text) { element.ReplaceLabel(text); });
    Show(_presenter.IsAmmo, context, panelName, ".AmmoContainer",
         [](DuderoEntity& element, const bool& on) { element.ReplaceBoolean(on); });
    Show(_presenter.AmmoType, context, panelName, ".AmmoType",
         [](DuderoEntity& element, Text key) { element.ReplaceLocalizationKey(key); });
    Show(_presenter.RepairKitIcon, context, panelName, ".RepairKitIcon",
         [](DuderoEntity& element, Text icon) { element.ReplaceIconId(icon); });
    Show(_presenter.RepairKitCount, context, panelName, ".RepairKitCount",
         [](DuderoEntity& element, Text text) { element.ReplaceLabel(text); });
}

// Connects the presenter's inputs to the model. The delegates hold the model by reference, so it
// must outlive them.
void DescriptionRepairPanel::BindModels() {
    DescriptionRepairPanelModel& model = _model;
    _presenter.Item.Subscribe(Dudero::Delegate<void(const ItemInstanceId&)>::Of(
                                  model, [&model](const ItemInstanceId& id) { model.OnChangeItem(id); }),
                              false);
    _presenter.Kit.Subscribe(
        Dudero::Delegate<void(const ItemId&)>::Of(model, [&model](const ItemId& kit) { model.OnRepairKit(kit); }),
        false);
    _presenter.OnClear.Subscribe(Dudero::Delegate<void()>::Bind<&DescriptionRepairPanelModel::OnClean>(model));
}

// Gives the builder the container in which CreateParameter makes new lines, so it has to run
// before the first item is shown.
void DescriptionRepairPanel::Build(DuderoContext& context, DuderoEntity& panel) {
    _builder.SetContainer(Element(context, panel.name().Value, ".ParamsContainer").id().Value);
}

} // namespace Ui::Repair
