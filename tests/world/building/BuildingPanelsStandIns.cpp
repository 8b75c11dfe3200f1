// The building panels' stand-ins for the services around the window (saves, shop, goods, verdicts,
// icons, stations), compiled apart from the scene's wiring.

#include "BuildingPanels.h"

#include "platform/core/Exception.h"

#include <utility>

namespace Support::BuildingPanels {

using namespace Ecs::Building;

// Stands in for the services around the building window with fixed, recorded or table-backed
// answers. Some calls leave a trace to read afterwards, such as the number of saves and the shop
// categories opened, while others do nothing or give one constant answer. Goods, Verdicts and
// StationTable look their answers up in state they hold. GoodsCount reads its amounts through the
// Goods it was built on, so goods added there show in the ingredient counts.
void CountingSaves::Save(bool) { ++saved; }

// Only this overload records its request: queued openings and openings by product leave categories
// unchanged. The callback is not invoked by any of them.
void ShopRequests::Open(Callback, Trade::EProductCategory category) { categories.push_back(category); }
void ShopRequests::OpenQueued(Callback, Trade::EProductCategory) {}
void ShopRequests::Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) {}
void ShopRequests::OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) {}
void ShopRequests::Back() {}

bool NoUpgrades::Upgrade(BuildingEntity&) { return false; }

// The touch event is passed on to WriteTouch, while PutAnchor below drops its event.
void NoAnchors::SetTouch(const ::Ui::Hud::TouchEvent& e) { WriteTouch(e); }
void NoAnchors::PutAnchor(const ::Ui::Hud::TouchEvent&) {}

Ecs::Storekeeper::AddResult Goods::Add(const ItemId& item, std::int32_t quantity) {
    // An item seen for the first time starts at zero, so adding 120 and then 5 leaves 125. Remove
    // does not lower this count.
    counts[item.Value()] += quantity;
    return {item, 0};
}
void Goods::Remove(const ItemId&, std::int32_t) {}
std::int32_t Goods::Count(const ItemId& item) {
    // Searching with find rather than indexing keeps a query from inserting an entry; an item
    // never added counts as 0, and Has is then false.
    const auto found = counts.find(item.Value());
    return found == counts.end() ? 0 : found->second;
}
bool Goods::Has(const ItemId& item) { return Count(item) > 0; }
bool Goods::IsEnoughSpace(const ItemId&, std::int32_t) { return true; }
Zelk::Storekeeper::ItemInstanceId Goods::Find(const ItemId&) { return Zelk::Storekeeper::ItemInstanceId::None(); }
bool Goods::HasCloth(Ecs::Shared::ECloth) { return false; }
ItemsEntity* Goods::FindCloth(Ecs::Shared::ECloth) { return nullptr; }

EBuildingFailingReason Verdicts::CanUpgrade(const BuildingId&) { return EBuildingFailingReason::Success; }
// A building with no entry in reasons passes, so a test lists only the ids that should fail.
// CanUpgrade above does not consult this table.
EBuildingFailingReason Verdicts::Check(const BuildingId& id) {
    const auto found = reasons.find(id.Value());
    return found == reasons.end() ? EBuildingFailingReason::Success : found->second;
}
EBuildingSource Verdicts::GetSource(const BuildingId&) { return EBuildingSource::Resources; }

GoodsCount::GoodsCount(Goods& goods) : _goods(goods) {}
::Blueprints::ECanProduce GoodsCount::CanProduceBlueprint(const ::Blueprints::BlueprintId&) {
    return ::Blueprints::ECanProduce::Success;
}
::Blueprints::ECanProduce GoodsCount::CanProduceEntry(const ::Blueprints::BlueprintEntry&, std::int32_t) {
    return ::Blueprints::ECanProduce::Success;
}
void GoodsCount::Produce(const ::Blueprints::BlueprintEntry&, std::int32_t) {}
void GoodsCount::ProduceWithoutConsume(const ::Blueprints::BlueprintEntry&, std::int32_t) {}
void GoodsCount::Consume(const ::Blueprints::BlueprintEntry&, std::int32_t) {}
bool GoodsCount::IsEnoughSpace(const ::Blueprints::BlueprintEntry&, std::int32_t) { return true; }
// Both overloads end in the same count, this one after taking the list out of the ingredients
// object.
std::vector<::Blueprints::Ingredient>
GoodsCount::CountIngredients(const ::Blueprints::IBlueprintIngredients& ingredients) {
    return CountIngredients(ingredients.GetIngredients());
}
std::vector<::Blueprints::Ingredient>
GoodsCount::CountIngredients(const std::vector<::Blueprints::Ingredient>& ingredients) {
    // The result keeps the order and length of the input but replaces each quantity with the
    // amount owned. With 5 of an item held, two entries of that item asking for 2 and 3 both come
    // back as 5, since nothing is reserved between them.
    std::vector<::Blueprints::Ingredient> owned;
    for (const ::Blueprints::Ingredient& ingredient : ingredients)
        owned.push_back({ingredient.Item, _goods.Count(ingredient.Item)});
    return owned;
}

::Ui::IconSprite NoIcons::Find(const ::Zelk::Storekeeper::ItemId&) const { return nullptr; }
::Ui::IconSprite NoIcons::Find(const ::Trade::TradeItemId&) const { return nullptr; }
::Ui::IconSprite NoIcons::Find(const std::string&) const { return nullptr; }
bool NoIcons::Has(const ::Zelk::Storekeeper::ItemId&) const { return false; }
bool NoIcons::Has(const ::Trade::TradeItemId&) const { return false; }
bool NoIcons::Has(const std::string&) const { return false; }

StationTable::EntriesView StationTable::All() const { return _table.All(); }
StationTable::ValuesView StationTable::Values() const { return _table.Values(); }
void StationTable::Add(const ::Stations::StationId& key, ::Stations::StationRef value) {
    _table.Add(key, std::move(value));
}
void StationTable::Remove(const ::Stations::StationId& key) { _table.Remove(key); }
::Stations::StationRef StationTable::Get(const ::Stations::StationId& key) const { return _table.Get(key); }
bool StationTable::TryGet(const ::Stations::StationId& key, ::Stations::StationRef& value) const {
    return _table.TryGet(key, value);
}
bool StationTable::Has(const ::Stations::StationId& key) const { return _table.Has(key); }
::Stations::StationRef StationTable::operator[](const ::Stations::StationId& key) const { return _table[key]; }
// There is no entry a reference could be returned to, so the call throws; HasEnhance gives false
// for every id, which lets callers ask first.
const ::Stations::StationEnhanceEntry& StationTable::GetStationEnhance(const ::Stations::StationId&) const {
    throw Platform::Exception("no enhances");
}
bool StationTable::HasEnhance(const ::Stations::StationId&) const { return false; }

StationTable::Table::Table() : ADatabase("Stations") {}

} // namespace Support::BuildingPanels
