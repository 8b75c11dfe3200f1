#pragma once

#include "progression/dialogues/language/Results.h"
#include "progression/dialogues/language/Text.h"
#include "progression/dialogues/language/TokenRule.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Common {

// The ordered token rules of a language: at each position the first rule that matches wins, never the
// longest match, so a language lists a longer literal before each of its prefixes.
template <NamedEnum T>
class TokenTable {
public:
    // The state of one Execute call. Position and LastLine count UTF-16 units, BytePosition bytes.
    struct Cursor {
        explicit Cursor(std::string_view input) : Input(input) {}

        FilePosition GetFilePosition() const { return FilePosition(Position, LineNumber, -1, -1); }

        int32_t Position = 0;
        int32_t LineNumber = 1;
        int32_t LastLine = 0;
        bool GotRule = false;
        TokenList<T> Tokens;
        std::string_view Input;
        std::size_t BytePosition = 0;
    };

    // How often a character occurs in [from, to) of the text, and the index of its last occurrence.
    struct Occurrences {
        int32_t count = 0;
        int64_t last = -1;
    };
    static Occurrences Count(std::string_view text, std::size_t from, std::size_t to, char character) {
        Occurrences found;
        for (std::size_t at = from; at < to && at < text.size(); ++at) {
            if (text[at] != character) continue;
            ++found.count;
            found.last = static_cast<int64_t>(at);
        }
        return found;
    }

    template <typename Rule>
    Rule& Add(std::shared_ptr<Rule> rule) {
        if (!rule) throw Platform::Exception("A token table can't hold a missing rule");
        Rule& added = *rule;
        _rules.push_back(std::move(rule));
        return added;
    }
    const std::vector<std::shared_ptr<TokenRule<T>>>& Rules() const { return _rules; }

    // The tokens of the whole text with the slot for the end-of-file token last, or the tokens up to
    // where no rule matched with that failure (its message is the bare reason).
    Tokenized<T> Execute(std::string_view input) {
        Cursor cursor(input);
        // Positions are 32-bit as the tokens hold them; a longer text can't be cut.
        if (input.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
            return {std::move(cursor.Tokens),
                    TokenizeError{ErrorCode::NoRule, cursor.GetFilePosition(), "The text is too long."}};
        Dispatch();
        while (cursor.BytePosition < input.size()) {
            ApplyRules(cursor);
            if (!cursor.GotRule) {
                std::string message = "Has no rule for that. At [" + std::to_string(cursor.Position) + "]: \"" +
                                      std::string(input.substr(cursor.BytePosition)) + "\".";
                return {std::move(cursor.Tokens),
                        TokenizeError{ErrorCode::NoRule, cursor.GetFilePosition(), std::move(message)}};
            }
        }
        // The slot the tokenizer fills with its end-of-file token.
        Token<T> slot("", T{}, cursor.Position, cursor.LineNumber, -1, "NONE");
        slot.ByteIndex = slot.ByteEnd = input.size();
        cursor.Tokens.Add(std::move(slot));
        return {std::move(cursor.Tokens), std::nullopt};
    }

    void ApplyRules(Cursor& cursor) {
        cursor.GotRule = false;
        const std::size_t at = cursor.BytePosition;
        const unsigned char first = static_cast<unsigned char>(cursor.Input[at]);
        // Only the rules whose first byte can match, still in list order.
        for (uint32_t slot = _starts[first]; slot < _starts[first + 1]; ++slot) {
            const TokenRule<T>& rule = *_rules[_candidates[slot]];
            const std::size_t length = rule.Check(cursor.Input, at);
            if (length == 0) continue;
            ApplyRule(cursor, rule, length);
            cursor.GotRule = true;
            return;
        }
    }

    void ApplyRule(Cursor& cursor, const TokenRule<T>& rule, std::size_t length) {
        const std::size_t from = cursor.BytePosition;
        const std::string_view value = cursor.Input.substr(from, length);
        const int32_t position = cursor.Position;
        // One scan of the span counts its line feeds and its UTF-16 units.
        int32_t units = 0;
        for (std::size_t at = 0; at < value.size();) {
            const unsigned char c = static_cast<unsigned char>(value[at]);
            if (c < 0x80) {
                if (c == '\n') {
                    ++cursor.LineNumber;
                    cursor.LastLine = position + units;
                }
                ++units;
                ++at;
                continue;
            }
            const Text::Sequence sequence = Text::Decode(value, at);
            units += sequence.units;
            at += sequence.bytes;
        }
        cursor.Position = position + units;
        cursor.BytePosition = from + length;
        if (rule.IsSkip) return;
        // Named first: the conditional is a const prvalue, which a forwarded argument could only copy.
        std::string text = rule.IsReplace() ? rule.Replacement() : std::string(value);
        Token<T>& token = cursor.Tokens.Emplace(std::move(text), rule.Type, position, cursor.LineNumber,
                                                position - cursor.LastLine, "Unknown");
        token.ByteIndex = from;
        token.ByteEnd = from + length;
    }

private:
    // For each first byte, the rules that may match there in list order; taken afresh for each text, as
    // rules are still being configured after they are added.
    void Dispatch() {
        std::vector<ByteSet> firsts;
        firsts.reserve(_rules.size());
        for (const auto& rule : _rules) firsts.push_back(rule->FirstBytes());
        _candidates.clear();
        for (std::size_t byte = 0; byte < 256; ++byte) {
            _starts[byte] = static_cast<uint32_t>(_candidates.size());
            for (std::size_t index = 0; index < _rules.size(); ++index)
                if (firsts[index].test(byte)) _candidates.push_back(static_cast<uint32_t>(index));
        }
        _starts[256] = static_cast<uint32_t>(_candidates.size());
    }

    std::vector<std::shared_ptr<TokenRule<T>>> _rules;
    std::vector<uint32_t> _candidates;
    uint32_t _starts[257] = {};
};

} // namespace Orvantis::Languages::Common
