// Loading a content table against the plain parse of the same text: the checked load (one pass
// with duplicate keys and depth refused, then the rows read and their ids checked) stays linear.

#include "services/databases/ContentTable.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string Id;
    std::int32_t Volume = 0;
    float Pitch = 0;
    std::vector<std::string> Tags;
};

const Databases::TableSchema<Row>& Schema() {
    static const auto schema = Databases::TableSchema<Row>()
                                   .Id("Id", &Row::Id)
                                   .Field("Volume", &Row::Volume, Databases::Content::AtLeast<std::int32_t>(0))
                                   .Field("Pitch", &Row::Pitch)
                                   .Optional("Tags", &Row::Tags);
    return schema;
}

std::string TableText(std::int64_t rows) {
    std::string text = "[\n";
    for (std::int64_t i = 0; i < rows; ++i) {
        if (i > 0) text += ",\n";
        text += R"(  {"Id": "Content.Sounds.Row)" + std::to_string(i) + R"(", "Volume": )" + std::to_string(i % 100) +
                R"(, "Pitch": 1.25, "Tags": ["ambient", "loop"]})";
    }
    text += "\n]\n";
    return text;
}

const std::string& Text(std::int64_t rows) {
    static std::int64_t made = -1;
    static std::string text;
    if (made != rows) {
        text = TableText(rows);
        made = rows;
    }
    return text;
}

// Runs read over the table text of state.range(0) rows, counting rows and bytes.
template <class TRead>
void Reads(benchmark::State& state, TRead read) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) read(text);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The reference: the library's own parse of the same text into a document, nothing checked.
void BM_PlainParse(benchmark::State& state) {
    Reads(state, [](const std::string& text) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    });
}

void BM_CheckedParse(benchmark::State& state) {
    Reads(state, [](const std::string& text) {
        nlohmann::json document = Databases::Content::ParseText(text, "sounds.json");
        benchmark::DoNotOptimize(document);
    });
}

void BM_LoadTable(benchmark::State& state) {
    Reads(state, [](const std::string& text) {
        auto table = Databases::ContentTable<Row>::Parse(text, "sounds.json", Schema());
        benchmark::DoNotOptimize(table.Rows().data());
    });
}

BENCHMARK(BM_PlainParse)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckedParse)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTable)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
