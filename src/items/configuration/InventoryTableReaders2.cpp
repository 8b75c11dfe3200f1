// The readers of the weapon, tool, booster, modification kit and bonus set tables.

#include "items/configuration/InventoryTableReaders.h"

#include "core/text/EnumText.h"
#include "items/configuration/InventoryTableFields.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Storekeeper::Tables {

using namespace Reading;

namespace {

using ::Ecs::Keys::EnumMember;

// Pairs the names a booster row may use in TypeId with their numbers. The numbers must agree with
// the values of EStationBooster, the type they are read into.
constexpr EnumMember StationBoosters[] = {{0, "None"},     {1, "Hammer"}, {2, "Filter"},      {3, "Blowtorch"},
                                          {4, "Scissors"}, {5, "Spice"},  {6, "LatexGloves"}, {7, "WaterCan"}};

} // namespace

// Fills one WeaponItem per row, after Extensions has set its ParentId. The order of the reads
// matters only around the ammunition check, which compares two fields of the row.
InventoryDatabase::Table<RecordPtr<Weapons::WeaponItem>> Reader::Weapons(std::string_view file) {
    return Extensions<Weapons::WeaponItem>(_source(file), Name(file), [](Fields& fields, Weapons::WeaponItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, ::Ecs::Shared::EWeaponTypeMembers);
        fields.Read("Durability", row.Durability);
        fields.Read("IsUnbreakable", row.IsUnbreakable);
        fields.Read("Attack", row.Attack);
        fields.Read("StealthMultiplier", row.StealthMultiplier);
        fields.Read("SelfDamage", row.SelfDamage);
        fields.Read("ExecutionSelfDamage", row.ExecutionSelfDamage);
        fields.Read("AttackCooldown", row.AttackCooldown);
        fields.Read("CriticalDamage", row.CriticalDamage);
        fields.Read("CriticalChance", row.CriticalChance);
        fields.Read("CanExecute", row.CanExecute);
        fields.Read("ReloadTime", row.ReloadTime);
        fields.Read("CapacityMagazine", row.CapacityMagazine);
        // Ammo and CapacityMagazine must both be read before the check below, or it would judge
        // their defaults. With Ammo set, a capacity of 0 is refused and 1 passes; without Ammo, 0
        // is fine.
        ReadId(fields, "Ammo", row.Ammo);
        // Rounds go into the magazine: ammunition without one could never be loaded.
        if (row.HasAmmo() && row.CapacityMagazine <= 0)
            fields.Refuse("CapacityMagazine",
                          "a weapon with \"Ammo\" needs more than 0, found " + std::to_string(row.CapacityMagazine));
        ReadId(fields, "Projectile", row.Projectile);
        // A weapon without a noise keeps the text the row started with.
        ReadNoiseSourceId(fields, row.NoiseSourceId);
        fields.Read("IsRepairable", row.IsRepairable);
        // Weapons and tools use the same parameter list as clothes, so a change to that reader
        // changes all three tables.
        ReadClothParameters(fields, row.Parameters);
        fields.Read("Range", row.Range);
        fields.Read("DamageRange", row.DamageRange);
        fields.Enum("AnimationType", row.AnimationType, ::Ecs::Games::EWeaponAnimationTypeMembers);
        fields.Read("Duration", row.Duration);
        fields.Enum("SoundType", row.SoundType, ::Ecs::Games::Weapons::EItemSoundTypeMembers);
        fields.Read("IsInfiniteDurability", row.IsInfiniteDurability);
        fields.Read("IsInfiniteAmmo", row.IsInfiniteAmmo);
    });
}

InventoryDatabase::Table<RecordPtr<Tools::ToolItem>> Reader::Tools(std::string_view file) {
    return Extensions<Tools::ToolItem>(_source(file), Name(file), [](Fields& fields, Tools::ToolItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, Tools::EToolTypeMembers);
        fields.Read("Durability", row.Durability);
        // Setting this obliges the tool to have a weapon row with the same ParentId. That cannot
        // be tested here, where only one table is at hand, so CheckReferences does it later.
        fields.Read("IsWeapon", row.IsWeapon);
        ReadClothParameters(fields, row.Parameters);
        ReadNoiseSourceId(fields, row.NoiseSourceId);
    });
}

// EffectAmount is a share, not a percentage: 0.25 takes 100 seconds off a recipe of 400. Duration
// is in whole seconds.
InventoryDatabase::Table<RecordPtr<BoosterItem>> Reader::Boosters(std::string_view file) {
    return Extensions<BoosterItem>(_source(file), Name(file), [](Fields& fields, BoosterItem& row) {
        fields.RequiredEnum("TypeId", row.TypeId, StationBoosters);
        fields.Read("Duration", row.Duration);
        fields.Enum("EffectType", row.EffectType, EBoosterEffectMembers);
        fields.Read("EffectAmount", row.EffectAmount);
    });
}

InventoryDatabase::Table<RecordPtr<ModificationKits::ModificationKitItem>>
Reader::ModificationKits(std::string_view file) {
    return Extensions<ModificationKits::ModificationKitItem>(
        _source(file), Name(file), [](Fields& fields, ModificationKits::ModificationKitItem& row) {
            fields.Objects("Parameters", [&row](Fields& item) {
                // The list is held through a pointer that the new row must already have set; the
                // parameters are added to it in file order.
                ModificationKits::ModificationKitParameter& parameter = row.Parameters->emplace_back();
                item.RequiredEnum("Type", parameter.Type, ModificationKits::EModificationParameterMembers);
                item.Read("Amount", parameter.Amount);
            });
        });
}

// Calls ReadRows directly and not through Extensions, because these rows are keyed by their own Id
// instead of a ParentId and ids may repeat.
InventoryDatabase::Table<RecordPtr<BonusSet>> Reader::BonusSets(std::string_view file) {
    // The tiers of one set share its id, so an id may stand in several rows.
    auto rows = ::Databases::Content::ReadRows<std::shared_ptr<BonusSet>>(
        _source(file), Name(file), "Id", false,
        [](Fields& fields, std::shared_ptr<BonusSet>& row, const std::string& id) {
            row = std::make_shared<BonusSet>();
            row->Id = BonusSetId(id);
            fields.Enum("Grade", row->Grade, ::Zelk::Storekeeper::EGradeMembers);
            // Required, because a silent 0 would switch the tier on with nothing worn:
            // BonusSetElement::Enabled compares CountItems, which starts at 0, with this number
            // for equality.
            fields.Required("CountRequired", row->CountRequired);
            fields.Read("UniqueBuff", row->UniqueBuff);
            std::vector<std::string> items;
            fields.Read("Items", items);
            for (std::string& item : items) row->Items.emplace_back(std::move(item));
            fields.Objects("Effects", [&row](Fields& item) {
                // Added in its default state and replaced at the end of the lambda, since the
                // values are handed over through the constructor. They are gathered in locals
                // until then.
                BonusSetEffect& effect = row->Effects.emplace_back();
                EConsumableParameter parameter = EConsumableParameter::None;
                item.RequiredEnum("Parameter", parameter, EConsumableParameterMembers);
                float multiplier = 0;
                float add = 0;
                item.Read("Multiplier", multiplier);
                item.Read("Add", add);
                // The two floats are told apart by position alone, multiplier before add, so
                // swapping them would still compile. A row with only Add 5 gives a multiplier of 0
                // and an add of 5.
                effect = BonusSetEffect(parameter, multiplier, add);
            });
            std::vector<std::string> icons;
            fields.Read("Icons", icons);
            // Filled through a pointer to a mutable vector, then handed to the row, whose Icons
            // points to a const one. Every BonusSetElement made from the row shares this list, so
            // it must be complete before the handover. Without icons the list is empty, not null.
            auto shared = std::make_shared<std::vector<::Zelk::Storekeeper::BonusId>>();
            for (std::string& icon : icons) shared->emplace_back(std::move(icon));
            row->Icons = std::move(shared);
        });
    // Copies the pointers into a vector of the table's pointer type; the BonusSet objects
    // themselves are not copied.
    return Share(std::vector<RecordPtr<BonusSet>>(rows.begin(), rows.end()));
}

} // namespace Storekeeper::Tables
