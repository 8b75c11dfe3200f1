#pragma once

#include "services/localization/bbcode/BbCodeText.h"

#include <string_view>

namespace Orvantis::Languages::BbCode {

// Splits a raw text into its plain text and its tags. Throws BbCodeParsingException on a markup
// error. Main thread only; its working state is shared by every call and a call from inside a
// format provider is refused.
class BbCodeParser {
public:
    static constexpr char BraceOpen = '[';
    static constexpr char BraceClose = ']';
    static constexpr char CloseTag = '/';
    static constexpr char ArgumentSign = ':';
    static constexpr int BraceLength = 1;
    // Brackets from this position on are plain text.
    static constexpr int SearchLimit = 1000;

    static BbCodeText Parse(std::string_view raw);
    // The same into code, whose strings and tags keep their storage.
    static void Parse(std::string_view raw, BbCodeText& code);
};

} // namespace Orvantis::Languages::BbCode
