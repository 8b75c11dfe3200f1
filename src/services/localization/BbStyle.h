#pragma once

#include <cstdint>
#include <string>

namespace Zelk::BbCode {

// How one markup tag is drawn: the style configuration holds one per styled tag.
struct BbStyle {
    // The tag's name.
    std::string Tag;
    // Hexadecimal digits without "#"; empty for no colour.
    std::string TextColor;
    bool IsBold = false;
    // A font size; 0 or less for none.
    std::int32_t Size = 0;
};

} // namespace Zelk::BbCode
