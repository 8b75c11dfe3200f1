/*
 * Times string-keyed look-ups in a database of 10,000 rows: finding a row, and missing one through
 * three different calls. One table, built on first use, serves every benchmark, so its
 * construction stays outside the timed look-ups. Each benchmark hands a prepared key list and a
 * small callable to the shared LookUps helper, so the runs differ only in the keys and the call
 * made.
 */
#include "look_ups.h"
#include "platform/core/LogSink.h"
#include "services/databases/ADatabase.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bench::LookUps;

struct Row {
    std::string Id;
    int Value = 0;
};

class RowDatabase : public Databases::ADatabase<std::string, const Row*> {
public:
    explicit RowDatabase(const std::vector<Row>& rows) : ADatabase("Bench.RowDatabase") {
        // Stores the address of each row, not a copy, so the vector must outlive the database and
        // must not reallocate.
        for (const Row& row : rows) Add(row.Id, &row);
    }
};

constexpr int RowCount = 10'000;

// Ids long enough to live on the heap, as authored ids often do.
std::string IdOf(const char* prefix, int index) {
    char text[64];
    // "Content.Items.Row.00042" has 23 characters, more than the common standard libraries keep
    // inside the string object.
    std::snprintf(text, sizeof text, "%s.%05d", prefix, index);
    return text;
}

struct Table {
    std::vector<Row> rows;
    std::vector<std::string> hits;
    std::vector<std::string> misses;
    // Must stay declared after rows, because it is built from them and points into them.
    RowDatabase db;

    static std::vector<Row> MakeRows() {
        std::vector<Row> rows;
        for (int i = 0; i < RowCount; ++i) rows.push_back({IdOf("Content.Items.Row", i), i});
        return rows;
    }

    Table() : rows(MakeRows()), db(rows) {
        for (int i = 0; i < RowCount; ++i) {
            // 7919 shares no factor with 10,000, so the indices visit every row exactly once in
            // scattered order: 0, 7919, 5838 and so on. The largest product, about 79 million,
            // fits an int.
            hits.push_back(IdOf("Content.Items.Row", (i * 7919) % RowCount));
            misses.push_back(IdOf("Content.Items.Gap", i));
        }
    }
};

Table& Shared() {
    static Table table;
    return table;
}

void BM_GetHit(benchmark::State& state) {
    Table& table = Shared();
    LookUps(state, table.hits, [&](const std::string& key) { return table.db.Get(key); });
}

void BM_TryGetMiss(benchmark::State& state) {
    Table& table = Shared();
    const Row* row = nullptr;
    LookUps(state, table.misses, [&](const std::string& key) { return table.db.TryGet(key, row); });
}

void BM_HasMiss(benchmark::State& state) {
    Table& table = Shared();
    LookUps(state, table.misses, [&](const std::string& key) { return table.db.Has(key); });
}

// A miss through Get writes its error line; only that line allocates.
void BM_GetMiss(benchmark::State& state) {
    Table& table = Shared();
    // Replaces the output with one that discards the line, so the cost of printing is not
    // measured.
    Platform::LogSink::Instance().SetOutput([](Platform::ELogLevel, std::string_view) {});
    LookUps(state, table.misses, [&](const std::string& key) { return table.db.Get(key); });
    Platform::LogSink::Instance().SetOutput({});
}

BENCHMARK(BM_GetHit);
BENCHMARK(BM_TryGetMiss);
BENCHMARK(BM_HasMiss);
BENCHMARK(BM_GetMiss);

} // namespace
