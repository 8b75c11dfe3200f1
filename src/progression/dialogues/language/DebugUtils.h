#pragma once

#include "progression/dialogues/language/Text.h"
#include "progression/dialogues/language/TokenList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvantis::Languages::Common {

// Token dumps for error texts.
class DebugUtils {
public:
    // Every "║" gets three tabs before it, so a message of several lines lines up under a marked token.
    static std::string FormatMessage(std::string_view message);

    // The heading, the token count, then one line per token (the end-of-file token left out); with a
    // mark of 1 or more only the 21 tokens from ten before the mark, the marked one carrying the message.
    template <NamedEnum T>
    static std::string PrintTokens(std::string_view heading, const TokenList<T>& tokens, int32_t mark,
                                   std::string_view message) {
        std::string dump;
        dump.append(heading).append("Tokens:").append(std::to_string(tokens.Count())).append("\n");
        const std::string formatted = message.empty() ? std::string() : FormatMessage(message);
        const int32_t end = tokens.Count() - 1;
        int32_t from = 0;
        int32_t to = end;
        if (mark >= 1) {
            from = std::max(0, mark - 10);
            to = std::min(end, from + 21);
        }
        for (int32_t index = from; index < to; ++index) {
            const Token<T>& token = tokens[index];
            dump.append(std::to_string(token.Line)).append(":").append(std::to_string(index)).append("\t");
            for (int32_t step = 1; step < token.Depth; ++step) dump.append(". ");
            dump.append(token.Value);
            const int64_t width = Text::Utf16Length(token.Value) + token.Depth;
            if (width <= 23) dump.append("\t");
            if (width <= 11) dump.append("\t");
            dump.append(token.Scope()).append(" ").append(NameOf(token.Type));
            if (index == mark) dump.append("\t<--- ").append(formatted);
            dump.append("\n");
        }
        return dump;
    }
};

} // namespace Orvantis::Languages::Common
