/*
 * Turns a pair of items into rows of label, value, colour and arrow. FindParameterEntities has to
 * collect the provider's row names first; Draw then loads both items, hides the rows and hands
 * over to the first drawer that accepts the current item. The drawer sends its rows through
 * WriteRow, which asks the provider for the next free element and writes four components, and the
 * row widget's listeners turn these into visuals. The arrow number is positive where the relative
 * item has the higher figure, or the shorter cycle for weapons, and negative where the current
 * item does.
 */
#include "ui/stations/BlueprintParameterDrawers.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/configuration/ConsumableItem.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/modificationkits/ModificationKitItem.h"
#include "items/configuration/tools/ToolItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/ItemExtensionDatabases.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "services/logging/NumberText.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Stations::Ui {

using ::Storekeeper::Clothes::ClothItem;
using ::Storekeeper::Clothes::ClothParameter;
using ::Storekeeper::Clothes::EClothParameter;
using ::Ui::Styles::EParameterStyle;
using ::Zelk::Storekeeper::EItemType;
using ::Zelk::Storekeeper::Item;

// --- Rows and numbers ---

double RoundTo(double value, int decimals) {
    // Exact halves go to the even neighbour under the default rounding mode: 2.25 at one decimal
    // becomes 22.5, then 22, then 2.2.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Infinity, NaN, or a product too large for a double comes back unrounded.
    if (!std::isfinite(scaled)) return value;
    return std::nearbyint(scaled) / scale;
}

std::string DefaultNumber(double value) { return Logging::NumberText(value); }

bool WriteRow(IParameterDrawerProvider& provider, const ::Ui::Styles::StyleConfig& style, const ParameterRow& row) {
    DuderoEntity* element = provider.GetParameterDrawer();
    if (element == nullptr) return false;
    element->ReplaceFloat(row.Arrow);
    element->ReplaceColor(style.GetParameterStyle(row.Style).Color);
    element->ReplaceLabel(row.Label);
    element->ReplaceString(row.Value);
    return true;
}

namespace {

// The same number stands on both sides: 40 gives "40/40".
std::string DurabilityText(std::int32_t durability) {
    return std::to_string(durability) + "/" + std::to_string(durability);
}

// The whole part, toward zero.
float Whole(double value) { return static_cast<float>(std::trunc(value)); }

// The difference of two whole amounts, taken in double so that no int can overflow.
float Difference(std::int32_t to, std::int32_t from) {
    return static_cast<float>(static_cast<double>(to) - static_cast<double>(from));
}

// A parameter the item lacks counts as 0, so against a current amount of 5 the arrow value becomes
// -5.
float AmountOf(const std::vector<ClothParameter>& parameters, EClothParameter type) {
    const ClothParameter* found = ::Storekeeper::Clothes::FindIn(parameters, type);
    return found != nullptr ? found->Amount : 0.0f;
}

std::string ClothLabel(EClothParameter type) { return "EClothParameter." + ::Storekeeper::Clothes::ToString(type); }

// A float 0.3 widened to double reads about 0.3000000119; rounding to one decimal removes that
// tail before the text is made.
ParameterRow ClothRow(EClothParameter type, float current, float arrow) {
    return {arrow, ::Ui::Styles::ParameterStyle::GetStyle(type), ClothLabel(type), DefaultNumber(RoundTo(current, 1))};
}

ParameterRow DurabilityRow(std::int32_t current, float arrow) {
    return {arrow, EParameterStyle::Durability, "EClothParameter.Durability", DurabilityText(current)};
}

// The five weapon quantities as the rows show and compare them.
struct WeaponFigures {
    // A full cycle is cooldown plus duration, added in double. With 30 attack, a cooldown of 1 and
    // a duration of 0.5 the cycle is 1.5 and DamagePerSecond gives 20.
    explicit WeaponFigures(const ::Storekeeper::Weapons::WeaponItem& weapon)
        : Attack(weapon.Attack), Cycle(static_cast<double>(weapon.AttackCooldown) + weapon.Duration),
          Range(weapon.DamageRange), Durability(weapon.Durability) {}

    // Attacks per cycle as damage per second; a weapon without a cycle deals none, never a division by zero.
    double DamagePerSecond() const { return Cycle > 0 ? Attack / Cycle : 0.0; }

    std::int32_t Attack;
    double Cycle;
    float Range;
    std::int32_t Durability;
};

// Reduces a difference to its direction, -1 or 1; anything smaller than 0.01 either way gives 0,
// and so no arrow.
float Sign(double value) {
    if (std::abs(value) < 0.01) return 0;
    return value > 0 ? 1.0f : -1.0f;
}

// The weapon rows, each with its arrow; `differs` tells whether the two levels differ in it.
struct WeaponRow {
    ParameterRow Row;
    bool Differs;
};

// The cycle is subtracted the other way round, current minus relative, because a shorter cycle
// means a faster weapon: 1.5 against 1.0 gives +0.5, the same sign as a higher attack on the
// relative weapon. The attack, cycle, range and durability flags compare unrounded numbers, so a
// change too small for the printed decimals still counts.
std::vector<WeaponRow> WeaponRows(const WeaponFigures& cur, const WeaponFigures& rel) {
    const double dps = RoundTo(cur.DamagePerSecond(), 1);
    const float dpsSign = Sign(rel.DamagePerSecond() - dps);
    return {
        {{Difference(rel.Attack, cur.Attack), EParameterStyle::Damage, "EClothParameter.Attack",
          Logging::Fixed(cur.Attack, 0)},
         cur.Attack != rel.Attack},
        {{static_cast<float>(cur.Cycle - rel.Cycle), EParameterStyle::Speed, "EClothParameter.AttackSpeed",
          Logging::Fixed(cur.Cycle, 1)},
         cur.Cycle != rel.Cycle},
        {{rel.Range - cur.Range, EParameterStyle::Speed, "Weapon.Range", Logging::Fixed(RoundTo(cur.Range, 2), 2)},
         cur.Range != rel.Range},
        {{dpsSign, EParameterStyle::Speed, "EClothParameter.DamagePerSecond", Logging::Fixed(dps, 1)}, dpsSign != 0},
        {{Difference(rel.Durability, cur.Durability), EParameterStyle::Durability, "EClothParameter.Durability",
          DurabilityText(cur.Durability)},
         cur.Durability != rel.Durability},
    };
}

// Entries are paired by position, not by type, so both lists need the same order for the arrows to
// compare like with like. Extra entries of the relative list are ignored.
template <class TParameter>
void DrawParameterList(IParameterDrawerProvider& provider, const ::Ui::Styles::StyleConfig& style,
                       const std::vector<TParameter>& current, const std::vector<TParameter>& relative,
                       const std::string& prefix, EParameterStyle rowStyle) {
    for (std::size_t i = 0; i < current.size(); ++i) {
        // A relative item with fewer parameters compares as equal where it has none.
        const float other = i < relative.size() ? relative[i].Amount : current[i].Amount;
        // The arrow is cut to whole units: 12.5 against 10 gives 2, while 10.9 against 10 gives 0
        // and no arrow.
        const ParameterRow row{Whole(static_cast<double>(other) - current[i].Amount), rowStyle,
                               prefix + ToString(current[i].Type), Logging::Fixed(current[i].Amount, 0)};
        if (!WriteRow(provider, style, row)) return;
    }
}

} // namespace

// --- Providers ---

void AParameterDrawerProvider::FindParameterEntities(const std::string& parentName) {
    _parameters.clear();
    for (std::int32_t i = 0; i < ParametersCount(); ++i) {
        std::string name = parentName + ".Parameter." + std::to_string(i);
        DuderoEntity* row = ::Ecs::Duderos::DuderoContextExtensions::Find(_dudero, name);
        // The list may therefore end up shorter than ParametersCount; the rows that were found
        // keep their index order.
        if (row == nullptr) continue;
        row->isVisible(false);
        _parameters.push_back(std::move(name));
    }
}

void AParameterDrawerProvider::Draw(const ::Zelk::Storekeeper::ItemId& current,
                                    const ::Zelk::Storekeeper::ItemId& relative, EDrawerType type) {
    // Rows are handed out from the first again, and the overflow error may be logged once for this
    // item.
    _lastRetrievedParameter = 0;
    _overflowReported = false;
    _drawing = current.Value();
    // Both lookups come before the hiding loop, so an id that throws leaves the rows as the
    // previous drawing left them.
    const Item& currentItem = _items.Get(current);
    const Item& relativeItem = _items.Get(relative);
    for (const std::string& name : _parameters)
        if (DuderoEntity* row = ::Ecs::Duderos::DuderoContextExtensions::Find(_dudero, name)) row->isVisible(false);
    // The order of _drawers matters only where two accept the same item. The drawers below do not
    // overlap, as each takes its own pair of item type and EDrawerType; an upgrade of a tool, a
    // kit or a consumable is accepted by none of them.
    for (IBlueprintInfoDrawer* drawer : _drawers) {
        if (!drawer->Accept(currentItem, type)) continue;
        drawer->Draw(currentItem, relativeItem, *this);
        return;
    }
}

DuderoEntity* AParameterDrawerProvider::GetParameterDrawer() {
    // The index moves on even when the element is gone, so a missing row is passed over and the
    // next one is tried.
    while (static_cast<std::size_t>(_lastRetrievedParameter) < _parameters.size()) {
        const std::string& name = _parameters[static_cast<std::size_t>(_lastRetrievedParameter++)];
        if (DuderoEntity* row = ::Ecs::Duderos::DuderoContextExtensions::Find(_dudero, name)) {
            row->isVisible(true);
            return row;
        }
    }
    if (!_overflowReported) {
        // Stays set until the next Draw, so repeated requests for one item log a single error.
        _overflowReported = true;
        D::Error("[ParameterDrawer]", "The item [" + _drawing + "] has more parameters than the " +
                                          std::to_string(_parameters.size()) + " rows; the rest are left out");
    }
    return nullptr;
}

// --- Drawers ---

bool ClothBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Cloth && type == EDrawerType::Craft;
}

void ClothBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    // Accept checks the type of the current item alone; the relative one must be cloth as well,
    // because both are read from the cloth table.
    const ClothItem& cur = *_database.Get(current.Id);
    const ClothItem& rel = *_database.Get(relative.Id);
    std::vector<EClothParameter> kinds{EClothParameter::Defense, EClothParameter::Attack};
    // The current item picks which slot kind is shown. If it has an InventorySlotsMax of 20 and
    // the relative item has no such entry, AmountOf gives 0 and the arrow is -20.
    kinds.push_back(cur.FindParameter(EClothParameter::InventorySlotsMax) != nullptr
                        ? EClothParameter::InventorySlotsMax
                        : EClothParameter::InventorySlots);
    for (EClothParameter kind : kinds) {
        const ClothParameter* parameter = cur.FindParameter(kind);
        if (parameter == nullptr) continue;
        const float arrow = Whole(static_cast<double>(AmountOf(rel.Parameters, kind)) - parameter->Amount);
        if (!WriteRow(provider, _style, ClothRow(kind, parameter->Amount, arrow))) return;
    }
    // A durability below 1 gets no row, whatever the relative item has.
    if (cur.Durability >= 1)
        WriteRow(provider, _style, DurabilityRow(cur.Durability, Difference(rel.Durability, cur.Durability)));
}

bool ClothUpgradeBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Cloth && type == EDrawerType::Upgrade;
}

void ClothUpgradeBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    const ClothItem& cur = *_database.Get(current.Id);
    const ClothItem& rel = *_database.Get(relative.Id);
    for (EClothParameter kind :
         {EClothParameter::Defense, EClothParameter::Attack, EClothParameter::InventorySlotsMax}) {
        const ClothParameter* mine = cur.FindParameter(kind);
        const ClothParameter* theirs = rel.FindParameter(kind);
        // Unlike in the craft drawer, a parameter found on one level alone is not compared with 0
        // but left out.
        if (mine == nullptr || theirs == nullptr) continue;
        const double difference = static_cast<double>(theirs->Amount) - mine->Amount;
        // Changes of less than one whole unit are dropped: 10 against 10.5 gives 0 and no row.
        if (Whole(difference) == 0) continue;
        // Keeps the arrow where the current level is ahead: 15 against 10 gives -5 and a downward
        // arrow, while 10 against 15 gives 0, a row without one.
        if (!WriteRow(provider, _style, ClothRow(kind, mine->Amount, Whole(std::min(difference, 0.0))))) return;
    }
    if (cur.Durability >= 1 && cur.Durability != rel.Durability)
        WriteRow(provider, _style,
                 DurabilityRow(cur.Durability, std::min(Difference(rel.Durability, cur.Durability), 0.0f)));
}

bool WeaponBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Weapon && type == EDrawerType::Craft;
}

void WeaponBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    for (const WeaponRow& row :
         WeaponRows(WeaponFigures(*_database.Get(current.Id)), WeaponFigures(*_database.Get(relative.Id))))
        if (!WriteRow(provider, _style, row.Row)) return;
}

bool WeaponUpgradeBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Weapon && type == EDrawerType::Upgrade;
}

void WeaponUpgradeBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    for (WeaponRow row :
         WeaponRows(WeaponFigures(*_database.Get(current.Id)), WeaponFigures(*_database.Get(relative.Id)))) {
        if (!row.Differs) continue;
        // A gain on the relative weapon keeps its row but loses the arrow: +5 becomes 0, while -5
        // stays.
        row.Row.Arrow = std::min(row.Row.Arrow, 0.0f);
        if (!WriteRow(provider, _style, row.Row)) return;
    }
}

bool ModBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Modification && type == EDrawerType::Craft;
}

void ModBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    DrawParameterList(provider, _style, *_database.Get(current.Id)->Parameters, *_database.Get(relative.Id)->Parameters,
                      "EModificationParameter.", EParameterStyle::None);
}

bool ConsumableBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Consumable && type == EDrawerType::Craft;
}

void ConsumableBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    DrawParameterList(provider, _style, *_database.Get(current.Id)->Parameters, *_database.Get(relative.Id)->Parameters,
                      "EConsumableParameter.", EParameterStyle::Durability);
}

bool ToolBlueprintDrawer::Accept(const Item& item, EDrawerType type) {
    return item.Type == EItemType::Tool && type == EDrawerType::Craft;
}

void ToolBlueprintDrawer::Draw(const Item& current, const Item& relative, IParameterDrawerProvider& provider) {
    const ::Storekeeper::Tools::ToolItem& cur = *_database.Get(current.Id);
    const ::Storekeeper::Tools::ToolItem& rel = *_database.Get(relative.Id);
    // There is no lower limit here, unlike for cloth: a durability of 0 still draws "0/0".
    WriteRow(provider, _style, DurabilityRow(cur.Durability, Difference(rel.Durability, cur.Durability)));
}

// --- The row widget ---

DuderoEntity* BlueprintLocalizedLevelItemStatBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The four values WriteRow replaces reach the widget through these listeners; without one of
    // them, that part of the row would keep what an earlier item put there.
    element->AddOnFloatChangedListener(this);
    element->AddOnLabelChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnColorChangedListener(this);
    return element;
}

void BlueprintLocalizedLevelItemStatBehaviour::OnFloatChanged(DuderoEntity& element) {
    ::Ui::Styles::UiColoredBehaviour* arrows = _arrows.Get();
    if (arrows == nullptr) return;
    const float value = element.float_().Value;
    Platform::Engine::SceneObject& object = arrows->Owner();
    // Values from -0.01 to 0.01 count as no difference, so 0.25 gives the red arrow and 0.005
    // gives none.
    if (value > 0.01f) {
        object.LocalRotation(Platform::Quaternion::AngleAxis(-90.0f, Platform::Vector3::Forward()));
        arrows->Set(::Ui::Styles::ETextType::Red);
        object.SetActive(true);
    } else if (value < -0.01f) {
        object.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Platform::Vector3::Forward()));
        arrows->Set(::Ui::Styles::ETextType::Orange);
        object.SetActive(true);
    } else {
        // Rows are reused between items, so a zero has to switch off an arrow that an earlier item
        // left on.
        object.SetActive(false);
    }
}

void BlueprintLocalizedLevelItemStatBehaviour::OnLabelChanged(DuderoEntity& element) {
    // The label component carries a localization key such as "EClothParameter.Attack", not
    // finished text.
    if (Zelk::Localization::LocalizationBehaviour* label = _label.Get()) label->SetKey(element.label().Value);
}

void BlueprintLocalizedLevelItemStatBehaviour::OnStringChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_statCount, element.string().Value);
}

void BlueprintLocalizedLevelItemStatBehaviour::OnColorChanged(DuderoEntity& element) {
    // Colours the value text alone; the arrow gets its colour in OnFloatChanged.
    if (Platform::Ui::Label* count = _statCount.Get()) count->SetColor(element.color().Value);
}

} // namespace Stations::Ui
