// The Ecs.Storekeeper component classes of the Items and Storekeeper contexts: their text forms,
// implicit conversions and small helpers.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace S = Ecs::Storekeeper;
using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemId;

// The components hold their lists through shared pointers, and this helper lets a table row build
// one inline. The vector is taken by value and moved into the shared object, so the elements are
// not copied a second time.
template <class T>
std::shared_ptr<std::vector<T>> ListOf(std::vector<T> values) {
    return std::make_shared<std::vector<T>>(std::move(values));
}

// The text form of a component filled by `fill`.
template <class TComponent>
std::function<std::string()> Text(std::function<void(TComponent&)> fill = {}) {
    // The returned callable outlives this call, so it keeps its own copy of fill. The component is
    // created anew at each invocation and is gone once its text has been returned.
    return [fill] {
        TComponent component;
        // An empty std::function throws when called, so rows that give no fill skip this step and
        // print the component in its default state.
        if (fill) fill(component);
        // The argument is a word that appears in none of the expected texts, so a component that
        // printed it would fail its row.
        return component.ToString("Unused");
    };
}

TEST(StorekeeperClasses, TextFormsAreTheGameOwn) {
    // Each expected text is compared literally and cannot be derived from the class name:
    // AdvertiseWatchedComponent prints Ads, CellsMaskComponent prints CellMask and
    // AppliedComponent prints IsApplied. Some components add a value in brackets, while others,
    // such as Durability, print a bare word. A new row needs the exact text that its component
    // returns.
    const std::pair<std::string, std::function<std::string()>> cases[] = {
        // Items.
        {"ActiveItemBuff", Text<S::ActiveItemBuffComponent>()},
        {"AdditionalDurability[2.5]", Text<S::AdditionalDurabilityComponent>([](auto& c) { c.Value = 2.5f; })},
        {"AdditionStackSize[4]", Text<S::AdditionalStackSizeComponent>([](auto& c) { c.Value = 4; })},
        {"AdditionalWeaponMagazine", Text<S::AdditionalWeaponMagazineComponent>()},
        {"IsApplied", Text<S::AppliedComponent>()},
        {"IsAutoEquipProcessed", Text<S::AutoEquipProcessedComponent>()},
        {"BackpackSize", Text<S::BackpackSizeComponent>()},
        {"BlockedUseItems", Text<S::BlockedUseItemsComponent>()},
        {"HasBonusSets", Text<S::BonusSetsComponent>()},
        {"BrokenCells", Text<S::BrokenCellsComponent>()},
        {"Broken", Text<S::BrokenComponent>()},
        {"Buffs", Text<S::BuffsComponent>()},
        {"CanExecute", Text<S::CanExecuteComponent>()},
        {"CanUpgradeEquipped", Text<S::CanUpgradeEquippedComponent>()},
        {"Cell[7]", Text<S::CellIdComponent>([](auto& c) { c.Id = CellId(7); })},
        {"CellSettings", Text<S::CellSettingsComponent>()},
        {"Cloth", Text<S::ClothComponent>()},
        {"Consumable", Text<S::ConsumableComponent>()},
        {"Container[C100]", Text<S::ContainerIdComponent>([](auto& c) { c.Id = ContainerId(100); })},
        {"Durability", Text<S::DurabilityComponent>()},
        {"IsEquippable", Text<S::EquippableComponent>()},
        {"Grade", Text<S::GradeComponent>()},
        {"Icon", Text<S::IconSpriteComponent>()},
        {"InfiniteAmmo", Text<S::InfiniteAmmoComponent>()},
        {"InfiniteDurability", Text<S::InfiniteDurabilityComponent>()},
        {"ItemId[Knife]", Text<S::ItemIdComponent>([](auto& c) { c.Id = ItemId("Knife"); })},
        {"ItemIdParent", Text<S::ItemIdParentComponent>()},
        {"InstanceId[InstanceOf(Knife)[9]]", Text<S::ItemInstanceIdComponent>([](auto& c) {
             // The number and the item are set together. The id prints as InstanceOf(Knife)[9],
             // and the component wraps that in its own InstanceId brackets, which gives the nested
             // form.
             c.Value = {9, ItemId("Knife")};
         })},
        {"SoundType[Axe]",
         Text<S::ItemSoundTypeComponent>([](auto& c) { c.Type = Ecs::Games::Weapons::EItemSoundType::Axe; })},
        {"Type[Cloth]", Text<S::ItemTypeComponent>([](auto& c) { c.Value = Zelk::Storekeeper::EItemType::Cloth; })},
        {"IsMergeable", Text<S::MergeableComponent>()},
        {"ModificationKit", Text<S::ModificationKitComponent>()},
        {"NotLostAtDeath", Text<S::NotLostAtDeathComponent>()},
        {"Quantity[3]", Text<S::QuantityComponent>([](auto& c) { c.Value = 3; })},
        {"ReloadTime", Text<S::ReloadTimeComponent>()},
        {"Repairable", Text<S::RepairableComponent>()},
        {"Replaceable", Text<S::ReplaceableComponent>()},
        {"IsSelected", Text<S::SelectedComponent>()},
        {"StackSize[20]", Text<S::StackSizeComponent>([](auto& c) { c.Value = 20; })},
        {"IsStackable", Text<S::StackableComponent>()},
        {"Tool", Text<S::ToolComponent>()},
        {"IsUnbreakable", Text<S::UnbreakableComponent>()},
        {"UnbreakableItems", Text<S::UnbreakableItemsComponent>()},
        {"IsUsable", Text<S::UsableComponent>()},
        {"Ammo[Bullet]", Text<S::WeaponAmmoComponent>([](auto& c) { c.Item = ItemId("Bullet"); })},
        {"Weapon", Text<S::WeaponComponent>()},
        {"WeaponMagazine", Text<S::WeaponMagazineComponent>()},
        {"WeaponType", Text<S::WeaponTypeComponent>()},
        // Storekeeper.
        {"AdvertiseType", Text<S::AdvertiseTypeComponent>()},
        {"Ads", Text<S::AdvertiseWatchedComponent>()},
        {"Cells[3]", Text<S::CellsComponent>([](auto& c) {
             // Three default cells are enough because the text gives just their number. The rows
             // that follow separate two cases that are easy to mix up: a component without a list
             // prints empty brackets, while the pool with an empty list prints 0.
             c.Array = ListOf<Zelk::Storekeeper::CellPtr>({{}, {}, {}});
         })},
        {"Cells[]", Text<S::CellsComponent>()},
        {"CellMask", Text<S::CellsMaskComponent>()},
        {"CellsPool[0]",
         Text<S::CellsPoolComponent>([](auto& c) { c.Array = ListOf<Zelk::Storekeeper::CellPtr>({}); })},
        {"CellsPool[]", Text<S::CellsPoolComponent>()},
        {"Changed", Text<S::ChangedComponent>()},
        {"Compound", Text<S::CompoundComponent>()},
        {"ContainerBlocked", Text<S::ContainerBlockedComponent>()},
        {"ContainerChangedSubscribers", Text<S::ContainerChangedSubscribersComponent>()},
        {"Container[C5]", Text<S::ContainerComponent>([](auto& c) { c.Id = ContainerId(5); })},
        {"ContainerSize[12]", Text<S::ContainerSizeComponent>([](auto& c) { c.Value = 12; })},
        {"IsDynamic", Text<S::DynamicComponent>()},
        {"Empty", Text<S::EmptyComponent>()},
        {"Filter", Text<S::FilterComponent>()},
        {"ItemParent", Text<S::ItemParentComponent>()},
        {"IsOpened", Text<S::OpenedComponent>()},
        {"Resize", Text<S::ResizeComponent>()},
        {"SharedContainer", Text<S::SharedContainerComponent>()},
        {"Slots", Text<S::SlotsComponent>()},
        {"TossOther", Text<S::TossOtherComponent>()},
        {"TossSelf", Text<S::TossSelfComponent>()},
        {"TossSelfMode", Text<S::TossSelfModeComponent>()},
    };
    // The texts are produced here, one row at a time, and not while the table is built. EXPECT_EQ
    // carries on after a mismatch, so a single run reports each wrong row with both strings.
    for (const auto& [expected, text] : cases) EXPECT_EQ(text(), expected);
}

TEST(StorekeeperClasses, ConvertImplicitlyToTheirField) {
    S::QuantityComponent quantity;
    quantity.Value = 3;
    // Initialising a plain integer this way compiles only while the conversion is implicit, so
    // marking the operator explicit would break the build here.
    const std::int32_t units = quantity;
    EXPECT_EQ(units, 3);

    S::CellIdComponent cell;
    cell.Id = CellId(4);
    // The reference binds through the component's conversion, and cell must stay alive for as long
    // as id is used.
    const CellId& id = cell;
    EXPECT_EQ(id, CellId(4));

    S::AdvertiseWatchedComponent watched;
    watched.Amount = -1;
    // The cast picks the integer conversion by name, and the value -1 shows that a negative amount
    // passes through unchanged.
    EXPECT_EQ(static_cast<std::int32_t>(watched), -1);

    S::FilterComponent filter;
    filter.Type = S::EStorekeeperFilter::Backpack;
    EXPECT_EQ(static_cast<S::EStorekeeperFilter>(filter), S::EStorekeeperFilter::Backpack);

    const auto buffs = ListOf<std::shared_ptr<Ecs::Umpire::IBuff>>({});
    S::BuffsComponent held;
    held.List = buffs;
    // The component converts to a reference to its list pointer. The comparison that follows is
    // between pointers, so it demands the same list and would reject an equal copy.
    const std::shared_ptr<std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>& list = held;
    EXPECT_EQ(list, buffs);
}

TEST(StorekeeperClasses, ACompoundContainsExactlyItsChildren) {
    S::CompoundComponent compound;
    // A new compound has been given no list, and Contains must answer false in that state as well,
    // so callers need not fill Children first.
    EXPECT_FALSE(compound.Contains(ContainerId(1))); // no children yet
    compound.Children = ListOf<ContainerId>({ContainerId(1), ContainerId(2)});
    EXPECT_TRUE(compound.Contains(ContainerId(1)));
    EXPECT_TRUE(compound.Contains(ContainerId(2)));
    EXPECT_FALSE(compound.Contains(ContainerId(3)));
    // The None id gets no special treatment: it is not among the two children, so the answer is
    // false as it is for id 3.
    EXPECT_FALSE(compound.Contains(ContainerId::None()));
}

} // namespace
