// Icon look-ups through the icon service over 2,000 item icons, half of the items variants that
// alias to their type item, against the same look-up in a bare standard map.
#include "look_ups.h"
#include "services/aliases/AliasDatabases.h"
#include "support/core/CountingScope.h"
#include "ui/icons/IconDatabase.h"
#include "ui/icons/IconProxy.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Bench::LookUps;
using Bench::Numbered;
using Zelk::Storekeeper::ItemId;

// The number of type items; each also gets one variant, so there are twice as many item ids as
// pictures.
constexpr int IconCount = 2'000;

// Type items "Item.Weapon.Knife00042" with an icon each, and variants "...00042.Rusty" aliased to them.
struct Icons {
    Icons() {
        Ui::IconRecords records;
        for (int i = 0; i < IconCount; ++i) {
            const std::string type = Numbered("Item.Weapon.Knife", i);
            // This vector owns the sprites for the life of the fixture. The bare map holds only
            // weak pointers, which would lock to null without it.
            pictures.push_back(
                std::make_shared<const Platform::Ui::Sprite>(Numbered("icon_knife_", i), 128.0f, 128.0f));
            records.push_back({type, pictures.back()});
            bare.emplace(type, pictures.back());
            const std::string variant = type + ".Rusty";
            // The variant gets no record of its own, so its picture can be reached only through
            // this alias.
            itemAliases.Add(ItemId(variant), ItemId(type));
            types.emplace_back(type);
            variants.emplace_back(variant);
            typeNames.push_back(type);
            variantNames.push_back(variant);
        }
        sets.push_back(std::move(records));
        // Points into sets, so nothing may be appended to sets after this; a reallocation would
        // leave the pointer dangling.
        std::vector<Ui::IconRecords*> list{&sets.back()};
        table = std::make_unique<Ui::IconDatabase>(Ui::IconDatabaseNeeds{list});
        proxy = std::make_unique<Ui::IconProxy>(*table, itemAliases, tradeAliases);
    }

    std::vector<std::shared_ptr<const Platform::Ui::Sprite>> pictures;
    std::vector<Ui::IconRecords> sets;
    Aliases::ItemsAliasDatabase itemAliases;
    Aliases::TradeItemsAliasDatabase tradeAliases;
    std::unique_ptr<Ui::IconDatabase> table;
    // Refers to the table and both alias databases, so it is declared after them and destroyed
    // before them.
    std::unique_ptr<Ui::IconProxy> proxy;
    std::vector<ItemId> types;
    std::vector<ItemId> variants;
    std::vector<std::string> typeNames;
    std::vector<std::string> variantNames;
    std::unordered_map<std::string, std::weak_ptr<const Platform::Ui::Sprite>> bare;
};

// Built on the first call and kept until exit. The benchmarks first call it while preparing the
// arguments of LookUps, so the building is not part of the timed look-ups.
Icons& Shared() {
    static Icons icons;
    return icons;
}

void BM_FindItemVariant(benchmark::State& state) {
    // The returned handle is dropped at once; the raw pointer stays valid because pictures owns
    // the sprite.
    LookUps(state, Shared().variants, [](const ItemId& id) { return Shared().proxy->Find(id).get(); });
}

void BM_FindTypeItem(benchmark::State& state) {
    // These ids have records and no alias, so the gap to BM_FindItemVariant shows what the alias
    // adds.
    LookUps(state, Shared().types, [](const ItemId& id) { return Shared().proxy->Find(id).get(); });
}

void BM_FindVariantByName(benchmark::State& state) {
    LookUps(state, Shared().variantNames, [](const std::string& name) { return Shared().proxy->Find(name).get(); });
}

void BM_HasVariantByName(benchmark::State& state) {
    // Answers yes or no, with no sprite handed back.
    LookUps(state, Shared().variantNames, [](const std::string& name) { return Shared().proxy->Has(name); });
}

void BM_TableFind(benchmark::State& state) {
    // Goes past the proxy straight to the table, hence the type names: the variants have no
    // records there.
    LookUps(state, Shared().typeNames, [](const std::string& name) { return Shared().table->Find(name).get(); });
}

// The reference: the type item's picture in a plain standard map, locked as the table does.
void BM_BareMapFind(benchmark::State& state) {
    LookUps(state, Shared().typeNames, [](const std::string& name) -> const Platform::Ui::Sprite* {
        const auto found = Shared().bare.find(name);
        // Every name asked for is in the map, so the null branch is not taken. Locking makes a
        // temporary owner, and that cost is part of the measurement.
        return found == Shared().bare.end() ? nullptr : found->second.lock().get();
    });
}

BENCHMARK(BM_FindItemVariant);
BENCHMARK(BM_FindTypeItem);
BENCHMARK(BM_FindVariantByName);
BENCHMARK(BM_HasVariantByName);
BENCHMARK(BM_TableFind);
BENCHMARK(BM_BareMapFind);

} // namespace
