// The trade inventory's count look-up, which the currency panels and the purchasers ask on every
// refresh, beside a plain hash map of the same counts; and writing the "Inventory" record after a
// change, beside copying the same bytes.

#include "economy/store/inventory/InventoryEcsController.h"
#include "economy/store/inventory/InventorySave.h"
#include "ecs/Storage/StorageContext.h"
#include "persistence/binary/NetDataWriter.h"
#include "persistence/dataservice/IDataService.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Items = 40;

// The look-ups, the plain map and the saved record all take their keys from here, so the string
// lengths and their order are the same in each benchmark.
std::vector<Trade::TradeItemId> Ids() {
    std::vector<Trade::TradeItemId> ids;
    for (int i = 0; i < Items; ++i) ids.emplace_back("Currency.Item" + std::to_string(i));
    return ids;
}

// Counts only: the benchmark never saves.
class NoStore final : public Zelk::DataService::IDataService {
public:
    // The getters answer with the caller's default, or with an empty or zero value, and Has denies
    // every key, so whoever reads through this store finds nothing saved.
    std::string GetString(const std::string&) override { return {}; }
    std::string GetString(const std::string&, const std::string& d) override { return d; }
    void SetString(const std::string&, const std::string&) override {}
    std::int32_t GetInt(const std::string&) override { return 0; }
    std::int32_t GetInt(const std::string&, std::int32_t d) override { return d; }
    void SetInt(const std::string&, std::int32_t) override {}
    std::int64_t GetLong(const std::string&) override { return 0; }
    std::int64_t GetLong(const std::string&, std::int64_t d) override { return d; }
    void SetLong(const std::string&, std::int64_t) override {}
    float GetFloat(const std::string&) override { return 0; }
    float GetFloat(const std::string&, float d) override { return d; }
    void SetFloat(const std::string&, float) override {}
    bool GetBool(const std::string&) override { return false; }
    bool GetBool(const std::string&, bool d) override { return d; }
    void SetBool(const std::string&, bool) override {}
    void SetBinaryObject(const std::string&, const Zelk::DataService::IBinarySerializableObject&) override {}
    bool Has(const std::string&) override { return false; }
    void Delete(const std::string&) override {}
    Platform::Result<> Save() override { return {}; }
    void Clear() override {}

protected:
    // There is no provider to return a reference to, so a request for one throws. A path that came
    // to need JSON would show itself at once instead of being measured unnoticed.
    const Zelk::DataService::IJsonProvider& Json() const override { throw Platform::Exception("no JSON here"); }
    bool ReadBinaryObject(const std::string&, Zelk::DataService::IBinarySerializableObject&) override { return false; }
};

void BM_InventoryCount(benchmark::State& state) {
    StorageContext storage;
    storage.InitializeEntityIndices();
    Shared::StorageContextProvider provider{Platform::Di::byHand, storage};
    NoStore data;
    TradeImplementation::InventoryEcsController inventory({data}, provider);
    const auto ids = Ids();
    // The amounts are the indexes 0 to 39, the same as in BM_PlainMapCount, and adding them is
    // left out of the timing.
    for (int i = 0; i < Items; ++i) inventory.Add(ids[i], i);
    for (auto _ : state) {
        // A 64-bit sum over the 40 counts, handed to DoNotOptimize so that the look-ups have a
        // result that is used.
        std::int64_t total = 0;
        for (const auto& id : ids) total += inventory.Count(id);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * Items);
}

void BM_PlainMapCount(benchmark::State& state) {
    std::unordered_map<std::string, std::int32_t> counts;
    const auto ids = Ids();
    for (int i = 0; i < Items; ++i) counts[ids[i].Value()] = i;
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& id : ids) {
            const auto found = counts.find(id.Value());
            // A missing key counts as zero. The ids were all put into the map above, so here the
            // total is 0 + 1 + ... + 39 = 780.
            total += found == counts.end() ? 0 : found->second;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * Items);
}

// Builds the record that both write benchmarks share, with the same 40 ids and amounts, so the
// serialised bytes and the copied bytes have the same content.
TradeImplementation::InventorySave Save() {
    TradeImplementation::InventorySave save;
    const auto ids = Ids();
    for (int i = 0; i < Items; ++i) save.Save.Set(ids[i].Value(), i);
    return save;
}

void BM_InventoryRecordWrite(benchmark::State& state) {
    // The record is made once, so the loop measures the serialising and not the filling of the
    // save.
    const auto save = Save();
    QuorvelLib::Utils::NetDataWriter writer;
    for (auto _ : state) {
        // The writer is reused between passes. Without the reset the records would pile up behind
        // one another, and the length read after the loop would no longer be that of one record.
        writer.Reset();
        save.Serialize(writer);
        benchmark::DoNotOptimize(writer.Data().data());
    }
    // The length left by the last pass stands for them all, since the same unchanged save is
    // written each time; multiplied by the iterations it gives the total bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(writer.Length()));
}

void BM_InventoryRecordMemcpy(benchmark::State& state) {
    QuorvelLib::Utils::NetDataWriter writer;
    Save().Serialize(writer);
    // The copy has its own storage, and the target is sized from it, so the memcpy below stays
    // within both buffers. Serialising happens before the loop and is not part of the time.
    const std::vector<std::uint8_t> source = writer.CopyData();
    std::vector<std::uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the target's bytes as read by someone else, so the repeated
        // copy of unchanged data cannot be dropped as needless.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

} // namespace

// The functions live in the unnamed namespace above, whose names can still be used unqualified in
// the rest of this source file.
BENCHMARK(BM_InventoryCount);
BENCHMARK(BM_PlainMapCount);
BENCHMARK(BM_InventoryRecordWrite);
BENCHMARK(BM_InventoryRecordMemcpy);
