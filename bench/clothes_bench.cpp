// The bonus-set texts the interface asks for while it draws: a buff's label through the model's
// one reused text buffer, beside the same text written by the bare library call into a reused
// string; and a set's tiers through the model's shared list, beside a plain walk of the rows.

#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/clothes/BonusSetModel.h"
#include "services/localization/ILocalization.h"
#include "ui/icons/IIconDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every key reads as itself, as where no text table has it.
class KeysAsTexts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
    }
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        std::string joined(domain);
        joined += '.';
        joined += key;
        return Zelk::Localization::LocalizedText::Missing(std::move(joined));
    }
};

class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// Twelve sets of three tiers, each listing four items.
std::shared_ptr<const std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>> Rows() {
    auto rows = std::make_shared<std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>>>();
    for (int set = 0; set < 12; ++set) {
        for (int tier = 2; tier <= 4; ++tier) {
            auto row = std::make_shared<Storekeeper::BonusSet>();
            row->Id = Storekeeper::BonusSetId("Set." + std::to_string(set));
            row->CountRequired = tier;
            for (int item = 0; item < 4; ++item) row->Items.emplace_back("Item." + std::to_string(set * 4 + item));
            rows->push_back(row);
        }
    }
    return rows;
}

struct Model {
    KeysAsTexts texts;
    NoIcons icons;
    StorekeeperContext storekeeper;
    UmpireContext umpire;
    Storekeeper::BonusSetData data{Rows()};
    Ecs::Umpire::BuffFactory factory;
    Ecs::Storekeeper::BonusSetModel model{{texts, storekeeper, umpire, data, factory, {}, icons}};
};

std::vector<std::shared_ptr<Ecs::Umpire::IBuff>> Buffs() {
    return {std::make_shared<Ecs::Umpire::DefenseBuff>(0.15F, 0), std::make_shared<Ecs::Umpire::AttackBuff>(5, 0),
            std::make_shared<Ecs::Umpire::HealthMaximumBuff>(0, 0.125F),
            std::make_shared<Ecs::Umpire::LoadCapacityBuff>(12.5F, 0)};
}

void BM_BuffLabel(benchmark::State& state) {
    Model world;
    const auto buffs = Buffs();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.model.GetBuffLabel(*buffs[next], false));
        next = (next + 1) % buffs.size();
    }
}

// The same texts: the key, then the number in general form, into one reused string.
void BM_BuffLabelReference(benchmark::State& state) {
    const auto buffs = Buffs();
    const char* keys[] = {"Buff.Defense", "Buff.Attack", "Buff.HealthMaximum", "Buff.LoadCapacity"};
    const float values[] = {15, 5, 12.5F, 12.5F};
    const char* units[] = {"%", "", "%", ""};
    std::string text;
    text.reserve(32);
    std::size_t next = 0;
    for (auto _ : state) {
        char digits[32];
        const int length = std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(values[next]));
        text.assign(keys[next]);
        text += " + ";
        text.append(digits, static_cast<std::size_t>(length));
        text += units[next];
        benchmark::DoNotOptimize(std::string(text));
        next = (next + 1) % buffs.size();
    }
}

void BM_SetTiers(benchmark::State& state) {
    Model world;
    const Storekeeper::BonusSetId id("Set.7");
    for (auto _ : state) benchmark::DoNotOptimize(world.model.GetBonusSets(id).size());
}

// The same rows by a plain walk into a reused vector.
void BM_SetTiersReference(benchmark::State& state) {
    const auto rows = Rows();
    const Storekeeper::BonusSetId id("Set.7");
    std::vector<Zelk::Storekeeper::RecordPtr<Storekeeper::BonusSet>> found;
    for (auto _ : state) {
        found.clear();
        for (const auto& row : *rows) {
            if (row->Id == id) found.push_back(row);
        }
        benchmark::DoNotOptimize(found.size());
    }
}

BENCHMARK(BM_BuffLabel);
BENCHMARK(BM_BuffLabelReference);
BENCHMARK(BM_SetTiers);
BENCHMARK(BM_SetTiersReference);

} // namespace
