#pragma once

// Texts for the script fuzz tests: every other one joined from random pieces, the others a seed text
// edited at random. The same seed number gives the same texts.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace TextMutations {

struct Options {
    int rounds;
    // Random texts hold fewer pieces than this.
    int pieces;
    // A seed text gets 1 to this many edits.
    int edits;
    // An erase takes 1 to this many bytes.
    std::size_t erase;
    // Edits may also cut the text short at a random place.
    bool cutShort;
};

// Calls check with each text until it returns false.
template <typename Check>
void ForEachText(const std::vector<std::string>& pieces, const std::vector<std::string>& seeds, unsigned seed,
                 const Options& options, Check&& check) {
    std::mt19937 random(seed);
    for (int round = 0; round < options.rounds; ++round) {
        std::string text;
        if (round % 2 == 0) {
            const int length = static_cast<int>(random() % static_cast<unsigned>(options.pieces));
            for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        } else {
            text = seeds[random() % seeds.size()];
            const int edits = 1 + static_cast<int>(random() % static_cast<unsigned>(options.edits));
            for (int e = 0; e < edits; ++e) {
                const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
                switch (random() % (options.cutShort ? 4u : 3u)) {
                case 0:
                    text.insert(at, pieces[random() % pieces.size()]);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, options.erase == 1 ? 1 : 1 + random() % options.erase);
                    break;
                case 2:
                    if (at < text.size()) text[at] = static_cast<char>(random() % 256);
                    break;
                default:
                    text.resize(at);
                    break;
                }
            }
        }
        if (!check(text)) return;
    }
}

} // namespace TextMutations
