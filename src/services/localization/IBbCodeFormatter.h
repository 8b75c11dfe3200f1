#pragma once

#include <string>
#include <string_view>

namespace Zelk::BbCode {

// Formats the markup of the game's texts into rich text with live values.
class IBbCodeFormatter {
public:
    virtual ~IBbCodeFormatter() = default;
    virtual std::string Parse(std::string_view value) = 0;
    // The same written over into, whose storage is reused: a text formatted again and again (a
    // damage number's) allocates nothing once into has grown.
    virtual void ParseInto(std::string_view value, std::string& into) { into = Parse(value); }
    // Parse of the text of the key.
    virtual std::string Localize(std::string_view domainKey) = 0;
    virtual std::string Localize(std::string_view domain, std::string_view key) = 0;
};

} // namespace Zelk::BbCode
