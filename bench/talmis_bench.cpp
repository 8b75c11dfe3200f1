// The script language's token table over a generated 1 MB script, beside a plain scan of the same text
// for the characters its text rule stops at (the floor: one table look-up per byte). A counting
// allocator reports allocations per token; the aim is allocations for the tokens made only.
//
// Then the dialogue script's two passes (Parse and SyntaxCheck) over generated dialogues of every form at
// 64 KB, 1 MB and 8 MB, beside Lua 5.4's whole compile of the same dialogue transcribed into Lua of about
// the same size and shape. The aim: the two passes take at most half of Lua's time per MB.
//
// Then the whole text road up to the syntax tree (both passes, the line breaks taken out, the parser) over
// the same dialogues without tags, which the parser has no statement for, beside Lua's compile of their
// transcription. The aim: at least Lua's compile speed.
//
// Then the compiled form over the same dialogues cut into scripts of at most 64 KB (a script holds at most
// 32766 distinct texts): the authoring road (both passes and the compile to bytes) beside Lua's text
// compile, and the game's road (bytes to tokens to the tree) beside the text road over the same scripts and
// Lua's load of its own binary chunk (lua_dump of the compiled transcription). The aims: the authoring
// road at least Lua's compile speed; the byte road faster than the text road and at least Lua's binary load.

#include "platform/core/Result.h"
#include "progression/dialogues/language/TokenTable.h"
#include "progression/dialogues/language/talmis/TalmisParser.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/language/talmis/compiler/TalmisDecompiler.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#ifdef VARNHOLT_BENCH_LUA
#include <lua.hpp>
#endif

#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Every allocation of the program so far, from the counting allocator.
long long Allocations() { return static_cast<long long>(Support::Counting::allocations); }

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
    const long long before = Allocations();
    for (auto _ : state) {
        auto result = table->Execute(text);
        if (!result.Ok()) {
            state.SkipWithError("the script did not tokenize");
            return;
        }
        tokens += result.Tokens.Count();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["allocs/token"] = static_cast<double>(Allocations() - before) / static_cast<double>(tokens);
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

// One dialogue written twice: as a script and as Lua of the same shape (a function per node, if/elseif/else
// for blocks, table constructors for replies, calls for verbs).
struct Dialogue {
    std::string script;
    std::string lua;
};

class DialogueWriter {
public:
    DialogueWriter(std::size_t size, bool tags) : _random(81), _tags(tags) {
        _dialogue.script.reserve(size + 4096);
        _dialogue.lua.reserve(size + 4096);
        _dialogue.script += "// A generated dialogue.\n## Bench.Dialogue\n\n";
        _dialogue.lua += "-- A generated dialogue.\nlocal L = Localization\n\n";
        for (int node = 0; _dialogue.script.size() < size; ++node) Node(node);
    }
    Dialogue Take() { return std::move(_dialogue); }

private:
    std::string Words(int count) {
        static const std::vector<std::string> words = {"Marta", "the",  "gate",        "holds", "Sven",  "road",
                                                       "north", "cold", "w\xC3\xB6lf", "night", "water", "fire"};
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i > 0) text += (_random() % 6 == 0) ? ", " : " ";
            text += words[_random() % words.size()];
        }
        return text;
    }
    std::string Target() { return "Node" + std::to_string(_random() % 50); }
    void Both(const std::string& script, const std::string& lua) {
        _dialogue.script += script;
        _dialogue.lua += lua;
    }

    void Node(int node) {
        const std::string name = "Node" + std::to_string(node);
        Both("== " + name + " ==\n", "function " + name + "()\n");
        const int lines = 6 + static_cast<int>(_random() % 8);
        for (int line = 0; line < lines; ++line) Line();
        Both("===\n\n", "end\n\n");
    }

    void Line() {
        switch (_random() % 10) {
        case 0: {
            const std::string a = Words(3), b = Words(2);
            Both(a + " ~{name = \"Ivo\"} " + b + ".\n",
                 "  say(\"" + a + " \")\n  name = \"Ivo\"\n  say(\" " + b + ".\")\n");
            break;
        }
        case 1:
            Both("~!{Greet(name, 1.5)}\n", "  Greet(name, 1.5)\n");
            break;
        case 2: {
            const std::string a = Words(3), b = Words(3);
            Both(a + " $gate_key " + b + ".\n", "  say(\"" + a + " \", L.gate_key, \" " + b + ".\")\n");
            break;
        }
        case 3:
            if (_tags) Both("#mood\n", "  tag(\"mood\")\n");
            break;
        case 4: {
            const std::string a = Words(4), b = Words(4), c = Words(4);
            Both("~if (Quest.Has(\"Gate\") && count >= 2)\n  " + a + ".\n~elif (!ready)\n  " + b + ".\n~else\n  " + c +
                     ".\n~end\n",
                 "  if Quest.Has(\"Gate\") and count >= 2 then\n    say(\"" + a +
                     ".\")\n  elseif not ready then\n    say(\"" + b + ".\")\n  else\n    say(\"" + c +
                     ".\")\n  end\n");
            break;
        }
        case 5: {
            const std::string a = Words(3), target = Target();
            if (_tags)
                Both("-> " + a + " | " + target + " ~if (count > 0) #go\n",
                     "  reply{text = \"" + a + "\", target = \"" + target +
                         "\", cond = function() return count > 0 end, tags = {\"go\"}}\n");
            else
                Both("-> " + a + " | " + target + " ~if (count > 0)\n",
                     "  reply{text = \"" + a + "\", target = \"" + target +
                         "\", cond = function() return count > 0 end}\n");
            break;
        }
        case 6: {
            const std::string a = Words(4), b = Words(5), target = Target();
            Both("-> " + a + "\n   " + b + " ~{asked += 1}\n-| " + target + "\n",
                 "  reply{text = \"" + a + "\", target = \"" + target + "\", body = function()\n    say(\"" + b +
                     " \")\n    asked = asked + 1\n  end}\n");
            break;
        }
        case 7: {
            const std::string target = Target();
            if (_tags)
                Both("-| " + target + " ~unless (ready) #jump\n",
                     "  if not ready then tag(\"jump\") return go(\"" + target + "\") end\n");
            else
                Both("-| " + target + " ~unless (ready)\n", "  if not ready then return go(\"" + target + "\") end\n");
            break;
        }
        default: {
            const std::string a = Words(6 + static_cast<int>(_random() % 6));
            Both(a + ".\n", "  say(\"" + a + ".\")\n");
            break;
        }
        }
    }

    std::mt19937 _random;
    bool _tags;
    Dialogue _dialogue;
};

const Dialogue& DialogueOf(std::size_t size, bool tags = true) {
    static std::map<std::pair<std::size_t, bool>, Dialogue> dialogues;
    auto found = dialogues.find({size, tags});
    if (found == dialogues.end())
        found = dialogues.emplace(std::pair(size, tags), DialogueWriter(size, tags).Take()).first;
    return found->second;
}

void DialogueSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond);
}

// Both passes, as the dialogue compiler runs them on each script.
void TalmisParseAndSyntaxCheck(benchmark::State& state) {
    const std::string& text = DialogueOf(static_cast<std::size_t>(state.range(0))).script;
    Orvantis::Languages::Talmis::TalmisTokenizer tokenizer;
    long long tokens = 0;
    const long long before = Allocations();
    for (auto _ : state) {
        auto parsed = tokenizer.Parse(text);
        tokens += parsed.Tokens.Count();
        auto list = tokenizer.SyntaxCheck(text, std::move(parsed.Tokens));
        if (!list.Ok()) {
            state.SkipWithError(list.Error->Message.substr(0, 400).c_str());
            return;
        }
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["allocs/token"] = static_cast<double>(Allocations() - before) / static_cast<double>(tokens);
}
BENCHMARK(TalmisParseAndSyntaxCheck)->Apply(DialogueSizes);

// The reference: Lua's whole compile (lexer, parser and code generator) of the transcription, text only.
void LuaCompile(benchmark::State& state, const std::string& lua) {
#ifdef VARNHOLT_BENCH_LUA
    lua_State* L = luaL_newstate();
    for (auto _ : state) {
        if (luaL_loadbufferx(L, lua.data(), lua.size(), "=dialogue", "t") != LUA_OK) {
            state.SkipWithError(lua_tostring(L, -1));
            break;
        }
        lua_settop(L, 0);
    }
    lua_close(L);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lua.size()));
#else
    benchmark::DoNotOptimize(lua);
    state.SkipWithError("Lua 5.4 is not installed: ./scripts/install-deps.sh --bench");
#endif
}

void LuaCompileOfTheSameDialogue(benchmark::State& state) {
    LuaCompile(state, DialogueOf(static_cast<std::size_t>(state.range(0))).lua);
}
BENCHMARK(LuaCompileOfTheSameDialogue)->Apply(DialogueSizes);

class IgnoreReports : public Orvantis::Languages::Talmis::IErrorHandler {
public:
    void Error(const Orvantis::Languages::Talmis::SyntaxToken&, const std::string&) override { ++reports; }
    long long reports = 0;
};

// Both passes and the line breaks taken out, as the dialogue compiler hands a text to the parser; the
// failure when the text fails its check.
Platform::Result<std::shared_ptr<Orvantis::Languages::Talmis::Tokens>>
ParserInput(Orvantis::Languages::Talmis::TalmisTokenizer& tokenizer, const std::string& text) {
    namespace Talmis = Orvantis::Languages::Talmis;
    auto checked = tokenizer.SyntaxCheck(text, tokenizer.Parse(text).Tokens);
    if (!checked.Ok()) return Platform::Fail(checked.Error->Message);
    auto list = std::make_shared<Talmis::Tokens>(std::move(checked.Tokens));
    list->RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
    return list;
}

// The text road to the tree, as the dialogue compiler takes it: both passes, the line breaks out, the parse.
void TalmisTextToTree(benchmark::State& state) {
    namespace Talmis = Orvantis::Languages::Talmis;
    const std::string& text = DialogueOf(static_cast<std::size_t>(state.range(0)), false).script;
    Talmis::TalmisTokenizer tokenizer;
    IgnoreReports reports;
    Talmis::TalmisParser parser(reports);
    long long tokens = 0;
    const long long before = Allocations();
    for (auto _ : state) {
        auto list = ParserInput(tokenizer, text);
        if (!list) {
            state.SkipWithError(list.Error().substr(0, 400).c_str());
            return;
        }
        tokens += (*list)->Count();
        try {
            auto tree = parser.Parse(std::move(list).Value());
            benchmark::DoNotOptimize(tree);
        } catch (const Talmis::ParserException&) {
            state.SkipWithError("the dialogue did not parse");
            return;
        }
    }
    if (reports.reports != 0) state.SkipWithError("the parser reported errors");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["allocs/token"] = static_cast<double>(Allocations() - before) / static_cast<double>(tokens);
}
BENCHMARK(TalmisTextToTree)->Apply(DialogueSizes);

// The parser's share of that road: the same parse over a list the passes made outside the timing.
void TalmisParseToTree(benchmark::State& state) {
    namespace Talmis = Orvantis::Languages::Talmis;
    const std::string& text = DialogueOf(static_cast<std::size_t>(state.range(0)), false).script;
    Talmis::TalmisTokenizer tokenizer;
    IgnoreReports reports;
    Talmis::TalmisParser parser(reports);
    long long tokens = 0;
    long long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = ParserInput(tokenizer, text);
        if (!list) {
            state.SkipWithError(list.Error().substr(0, 400).c_str());
            return;
        }
        tokens += (*list)->Count();
        const long long before = Allocations();
        state.ResumeTiming();
        try {
            auto tree = parser.Parse(std::move(list).Value());
            allocated += Allocations() - before;
            benchmark::DoNotOptimize(tree);
            state.PauseTiming();
        } catch (const Talmis::ParserException&) {
            state.SkipWithError("the dialogue did not parse");
            return;
        }
        // The tree and its list go outside the timing too.
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
    state.counters["allocs/token"] = static_cast<double>(allocated) / static_cast<double>(tokens);
}
BENCHMARK(TalmisParseToTree)->Apply(DialogueSizes);

void LuaCompileOfTheParsedDialogue(benchmark::State& state) {
    LuaCompile(state, DialogueOf(static_cast<std::size_t>(state.range(0)), false).lua);
}
BENCHMARK(LuaCompileOfTheParsedDialogue)->Apply(DialogueSizes);

// The dialogue cut at its node boundaries into scripts of at most 64 KB, each opened by its scope line:
// the compiled form holds at most 32766 distinct texts per script, and a game ships a script per scope.
const std::vector<std::string>& ScriptsOf(std::size_t size) {
    static std::map<std::size_t, std::vector<std::string>> cut;
    auto found = cut.find(size);
    if (found != cut.end()) return found->second;
    const std::string& text = DialogueOf(size, false).script;
    const std::string scope = "## Bench.Dialogue\n";
    std::vector<std::string> scripts;
    std::size_t start = text.find("== Node");
    while (start != std::string::npos) {
        std::size_t end = start;
        for (std::size_t next = text.find("\n== Node", end + 1);; next = text.find("\n== Node", end + 1)) {
            const std::size_t stop = next == std::string::npos ? text.size() : next + 1;
            if (stop - start > (64u << 10) && end != start) break;
            end = stop;
            if (next == std::string::npos) break;
        }
        scripts.push_back(scope + text.substr(start, end - start));
        start = end < text.size() ? end : std::string::npos;
    }
    return cut.emplace(size, std::move(scripts)).first->second;
}

std::size_t TotalSize(const std::vector<std::string>& scripts) {
    std::size_t total = 0;
    for (const std::string& script : scripts) total += script.size();
    return total;
}

// Per script: the time in microseconds and the allocations; the rate is of the source text.
void ScriptCounters(benchmark::State& state, const std::vector<std::string>& scripts, long long allocated) {
    const double runs = static_cast<double>(state.iterations()) * static_cast<double>(scripts.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * TotalSize(scripts)));
    state.counters["scripts"] = static_cast<double>(scripts.size());
    state.counters["allocs/script"] = static_cast<double>(allocated) / runs;
    state.counters["us/script"] =
        benchmark::Counter(runs * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The text road to the tree over the same scripts, the byte road's like-for-like reference.
void TalmisTextRoad(benchmark::State& state) {
    namespace Talmis = Orvantis::Languages::Talmis;
    const std::vector<std::string>& scripts = ScriptsOf(static_cast<std::size_t>(state.range(0)));
    Talmis::TalmisTokenizer tokenizer;
    IgnoreReports reports;
    Talmis::TalmisParser parser(reports);
    const long long before = Allocations();
    for (auto _ : state) {
        for (const std::string& text : scripts) {
            auto list = ParserInput(tokenizer, text);
            if (!list) {
                state.SkipWithError(list.Error().substr(0, 400).c_str());
                return;
            }
            try {
                auto tree = parser.Parse(std::move(list).Value());
                benchmark::DoNotOptimize(tree);
            } catch (const Talmis::ParserException&) {
                state.SkipWithError("the dialogue did not parse");
                return;
            }
        }
    }
    if (reports.reports != 0) state.SkipWithError("the parser reported errors");
    ScriptCounters(state, scripts, Allocations() - before);
}
BENCHMARK(TalmisTextRoad)->Apply(DialogueSizes);

// The authoring road: both passes, then the token list written as bytes.
void TalmisAuthoringRoad(benchmark::State& state) {
    namespace Talmis = Orvantis::Languages::Talmis;
    const std::vector<std::string>& scripts = ScriptsOf(static_cast<std::size_t>(state.range(0)));
    Talmis::TalmisTokenizer tokenizer;
    Talmis::Compiler::TalmisCompiler compiler;
    std::size_t compiled = 0;
    const long long before = Allocations();
    for (auto _ : state) {
        compiled = 0;
        for (const std::string& text : scripts) {
            auto list = tokenizer.SyntaxCheck(text, tokenizer.Parse(text).Tokens);
            if (!list.Ok()) {
                state.SkipWithError(list.Error->Message.substr(0, 400).c_str());
                return;
            }
            try {
                auto bytes = compiler.Compile(list.Tokens);
                compiled += bytes.size();
                benchmark::DoNotOptimize(bytes);
            } catch (const std::exception& failure) {
                state.SkipWithError(failure.what());
                return;
            }
        }
    }
    state.counters["compiled/source"] = static_cast<double>(compiled) / static_cast<double>(TotalSize(scripts));
    ScriptCounters(state, scripts, Allocations() - before);
}
BENCHMARK(TalmisAuthoringRoad)->Apply(DialogueSizes);

// The scripts compiled as the game ships them, outside the timing; false (the row skipped) when one fails.
bool Ship(benchmark::State& state, const std::vector<std::string>& scripts,
          std::vector<std::vector<std::uint8_t>>& shipped) {
    Orvantis::Languages::Talmis::TalmisTokenizer tokenizer;
    Orvantis::Languages::Talmis::Compiler::TalmisCompiler compiler;
    for (const std::string& text : scripts) {
        auto source = ParserInput(tokenizer, text);
        if (!source) {
            state.SkipWithError(source.Error().substr(0, 400).c_str());
            return false;
        }
        shipped.push_back(compiler.Compile(**source));
    }
    return true;
}

// The game's road: the shipped bytes back to tokens and the tree, as the dialogue compiler loads them.
void TalmisByteRoad(benchmark::State& state) {
    namespace Talmis = Orvantis::Languages::Talmis;
    const std::vector<std::string>& scripts = ScriptsOf(static_cast<std::size_t>(state.range(0)));
    std::vector<std::vector<std::uint8_t>> shipped;
    if (!Ship(state, scripts, shipped)) return;
    Talmis::Compiler::TalmisDecompiler decompiler;
    IgnoreReports reports;
    Talmis::TalmisParser parser(reports);
    const long long before = Allocations();
    for (auto _ : state) {
        for (const std::vector<std::uint8_t>& bytes : shipped) {
            try {
                auto tree = parser.Parse(decompiler.Decompile(bytes));
                benchmark::DoNotOptimize(tree);
            } catch (const std::exception& failure) {
                state.SkipWithError(failure.what());
                return;
            }
        }
    }
    if (reports.reports != 0) state.SkipWithError("the parser reported errors");
    ScriptCounters(state, scripts, Allocations() - before);
}
BENCHMARK(TalmisByteRoad)->Apply(DialogueSizes);

// The byte reader's share of that road, without the parse.
void TalmisBytesToTokens(benchmark::State& state) {
    namespace Talmis = Orvantis::Languages::Talmis;
    const std::vector<std::string>& scripts = ScriptsOf(static_cast<std::size_t>(state.range(0)));
    std::vector<std::vector<std::uint8_t>> shipped;
    if (!Ship(state, scripts, shipped)) return;
    Talmis::Compiler::TalmisDecompiler decompiler;
    const long long before = Allocations();
    for (auto _ : state)
        for (const std::vector<std::uint8_t>& bytes : shipped) benchmark::DoNotOptimize(decompiler.Decompile(bytes));
    ScriptCounters(state, scripts, Allocations() - before);
}
BENCHMARK(TalmisBytesToTokens)->Apply(DialogueSizes);

// The byte road's reference: Lua's load of its own binary chunk of the transcription. The rate is of the
// transcription's source text.
void LuaBinaryLoad(benchmark::State& state) {
    const std::string& lua = DialogueOf(static_cast<std::size_t>(state.range(0)), false).lua;
#ifdef VARNHOLT_BENCH_LUA
    lua_State* L = luaL_newstate();
    if (luaL_loadbufferx(L, lua.data(), lua.size(), "=dialogue", "t") != LUA_OK) {
        state.SkipWithError(lua_tostring(L, -1));
        lua_close(L);
        return;
    }
    std::string chunk;
    lua_dump(
        L,
        [](lua_State*, const void* data, std::size_t size, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &chunk, 0);
    lua_settop(L, 0);
    for (auto _ : state) {
        if (luaL_loadbufferx(L, chunk.data(), chunk.size(), "=dialogue", "b") != LUA_OK) {
            state.SkipWithError(lua_tostring(L, -1));
            break;
        }
        lua_settop(L, 0);
    }
    lua_close(L);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lua.size()));
    state.counters["chunk/source"] = static_cast<double>(chunk.size()) / static_cast<double>(lua.size());
#else
    benchmark::DoNotOptimize(lua);
    state.SkipWithError("Lua 5.4 is not installed: ./scripts/install-deps.sh --bench");
#endif
}
BENCHMARK(LuaBinaryLoad)->Apply(DialogueSizes);

} // namespace
