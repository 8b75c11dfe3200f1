// The script language's token table over a generated 1 MB script, beside a plain scan of the same text
// for the characters its text rule stops at (the floor: one table look-up per byte). A counting
// allocator reports allocations per token; the aim is allocations for the tokens made only.

#include "progression/dialogues/language/TokenTable.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// The replaced global new and delete below pair malloc with free; GCC can't see that once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

namespace Common = Orvantis::Languages::Common;

enum class Kind { Unknown, Eof, NewLine, String, Number, Keyword, Operator, Text };
std::string_view ToString(Kind kind) {
    static constexpr std::string_view names[] = {"Unknown", "Eof",     "NewLine",  "String",
                                                 "Number",  "Keyword", "Operator", "Text"};
    return names[static_cast<int>(kind)];
}

const std::vector<std::string> Keywords = {"node", "reply", "say",  "ask",  "goto",  "call", "set",
                                           "if",   "else",  "end",  "true", "false", "and",  "or",
                                           "not",  "quest", "item", "give", "take"};
const std::vector<std::string> Operators = {"==", "!=", "<=", ">=", "&&", "||", "->", "(", ")", "{", "}",
                                            "[",  "]",  ",",  ";",  "+",  "-",  "*",  "=", "<", ">", "!"};

// About 50 rules: comments, strings, blanks, line breaks, keywords, operators, numbers, and text to the end.
std::unique_ptr<Common::TokenTable<Kind>> MakeTable() {
    auto table = std::make_unique<Common::TokenTable<Kind>>();
    auto comment = std::make_shared<Common::ToEndOfLine<Kind>>(Kind::Unknown);
    comment->Condition("//").Skip();
    auto string = std::make_shared<Common::Brace<Kind>>(Kind::String);
    string->Left("\"").Right("\"");
    auto blank = std::make_shared<Common::Contains<Kind>>(Kind::Unknown);
    blank->Condition(" \t").Skip();
    auto newLine = std::make_shared<Common::Contains<Kind>>(Kind::NewLine);
    newLine->Condition("\r\n");
    table->Add(comment);
    table->Add(string);
    table->Add(blank);
    table->Add(newLine);
    for (const auto& word : Keywords)
        table->Add(std::make_shared<Common::Exactly<Kind>>(Kind::Keyword)).Condition(word);
    std::vector<std::shared_ptr<Common::TokenRule<Kind>>> stops = {blank, newLine, string, comment};
    for (const auto& literal : Operators) {
        auto rule = std::make_shared<Common::Exactly<Kind>>(Kind::Operator);
        rule->Condition(literal);
        table->Add(rule);
        stops.push_back(rule);
    }
    table->Add(std::make_shared<Common::Contains<Kind>>(Kind::Number)).Condition("0123456789");
    table->Add(std::make_shared<Common::Any<Kind>>(Kind::Text)).Until(stops);
    return table;
}

std::string MakeScript(std::size_t size) {
    std::mt19937 random(78);
    const std::vector<std::string> words = {"Marta", "Ivo",  "the",          "gate",
                                            "holds", "Sven", "\xC3\xA9tude", "w\xC3\xB6lf"};
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size) {
        switch (random() % 10) {
        case 0:
            text += "// " + words[random() % words.size()] + " note\n";
            break;
        case 1:
            text += "\"" + words[random() % words.size()] + " says hi\" ";
            break;
        case 2:
            text += std::to_string(random() % 10000) + " ";
            break;
        case 3:
            text += Operators[random() % Operators.size()];
            break;
        case 4:
            text += "\n";
            break;
        case 5:
        case 6:
            text += Keywords[random() % Keywords.size()] + " ";
            break;
        default:
            text += words[random() % words.size()] + " ";
            break;
        }
    }
    return text;
}

const std::string& Script() {
    static const std::string script = MakeScript(1 << 20);
    return script;
}

void TokenTableExecute(benchmark::State& state) {
    const auto table = MakeTable();
    const std::string& text = Script();
    long long tokens = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        auto result = table->Execute(text);
        if (result->Kind() != Common::ResultKind::Success) {
            state.SkipWithError("the script did not tokenize");
            return;
        }
        tokens += static_cast<Common::TokenizeResult<Kind>&>(*result).Tokens.Count();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["allocs/token"] = static_cast<double>(allocations.load() - before) / static_cast<double>(tokens);
}
BENCHMARK(TokenTableExecute)->Unit(benchmark::kMillisecond);

// The floor: one pass over the text looking up each byte in the text rule's stop set.
void PlainStopScan(benchmark::State& state) {
    const std::string& text = Script();
    bool stop[256] = {};
    for (const char c : std::string_view(" \t\r\n\"/()[]{},;+-*=<>!&|")) stop[static_cast<unsigned char>(c)] = true;
    for (auto _ : state) {
        std::size_t stops = 0;
        for (const char c : text) stops += stop[static_cast<unsigned char>(c)];
        benchmark::DoNotOptimize(stops);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(PlainStopScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
