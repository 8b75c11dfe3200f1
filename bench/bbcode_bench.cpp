// The markup of a text on its way to a label: Parse and Format through the game's provider, beside
// a copy of the text and a scan for "[" (what a tag-free text can cost at least). Allocations are
// counted per call after warm-up.

#include "services/localization/bbcode/BbCodeParser.h"
#include "services/localization/bbcode/BbFormatter.h"
#include "services/localization/tags/BbCodeFormatter.h"
#include "support/core/CountingScope.h"
#include "support/services/localization/GameTags.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Zelk::BbCode;
namespace Markup = Orvantis::Languages::BbCode;

using Game = Testing::GameTags;

// Built on the first call and shared afterwards. ParseAndFormat asks for it before its loop, so
// the construction is not timed.
Game& TheGame() {
    static Game game;
    return game;
}

// Repeats a 41-character phrase until it is long enough, then cuts to the exact length: 200 takes
// five copies, 205 characters, less the last five. The phrase holds no bracket, so filler adds no
// tags.
std::string Filler(std::size_t length) {
    static const std::string words = "the quiet road north of the ruined depot ";
    std::string text;
    while (text.size() < length) text += words;
    text.resize(length);
    return text;
}

std::string Text(int which) {
    if (which == 0) return Filler(200);
    if (which == 1) {
        return "[b]" + Filler(30) + "[/b] [Player:Name/] " + Filler(40) + "[color:FF0000]" + Filler(40) +
               "[/color][title]" + Filler(40) + "[/title] [item:Items.Knife/]" + Filler(3);
    }
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += "[b]" + Filler(20) + "[color:62A3DF]" + Filler(20) + "[Player:Name/][/color]" + Filler(10) + "[/b]";
    }
    // Each round adds 93 characters and three tags, so ten rounds give 930 characters and 30 tags,
    // and 70 of filler bring the text to 1000. An eleventh round would pass 1000 and wrap this
    // unsigned subtraction.
    text += Filler(1000 - text.size());
    return text;
}

const char* Label(int which) { return which == 0 ? "200 plain" : which == 1 ? "200, 5 tags" : "1000, 30 tags"; }

// Must be called after the timed loop, when the iteration count is final; before is the allocation
// counter as read just ahead of that loop.
void Report(benchmark::State& state, const std::string& text, std::size_t before) {
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(Support::Counting::allocations - before) /
                                                       static_cast<double>(state.iterations()));
    // The flags multiply the length by the iterations, divide by the time and invert the result:
    // 200 characters in 400 ns come out as 2 ns per character.
    state.counters["ns/char"] = benchmark::Counter(
        static_cast<double>(text.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(Label(static_cast<int>(state.range(0))));
}

void ParseAndFormat(benchmark::State& state) {
    Game& game = TheGame();
    const std::string text = Text(static_cast<int>(state.range(0)));
    BbCodeFormatter formatter(game.provider, game.texts);
    // One call ahead of the counter reading keeps first-use allocations out of the result.
    benchmark::DoNotOptimize(formatter.Parse(text));
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) benchmark::DoNotOptimize(formatter.Parse(text));
    Report(state, text, before);
}

void ParseOnly(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(Markup::BbCodeParser::Parse(text));
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) benchmark::DoNotOptimize(Markup::BbCodeParser::Parse(text));
    Report(state, text, before);
}

// Reference: the copy every call returns, and a scan for the opening bracket.
void CopyAndScan(benchmark::State& state) {
    const std::string text = Text(static_cast<int>(state.range(0)));
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        // The copy is made inside the loop so that its allocation counts. The scan reads all of
        // the plain text, but stops at the first character of the tagged ones, which open with a
        // tag.
        std::string copy = text;
        benchmark::DoNotOptimize(std::memchr(copy.data(), '[', copy.size()));
        benchmark::DoNotOptimize(copy);
    }
    Report(state, text, before);
}

// DenseRange includes both ends, so each benchmark runs with 0, 1 and 2, the values Text and Label
// tell apart.
BENCHMARK(ParseAndFormat)->DenseRange(0, 2);
BENCHMARK(ParseOnly)->DenseRange(0, 2);
BENCHMARK(CopyAndScan)->DenseRange(0, 2);

} // namespace
