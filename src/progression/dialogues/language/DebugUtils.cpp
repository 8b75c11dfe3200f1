/*
 * Copies a message and puts three tabs before each bar character, leaving text without one
 * unchanged.
 */
#include "progression/dialogues/language/DebugUtils.h"

namespace Orvantis::Languages::Common {

std::string DebugUtils::FormatMessage(std::string_view message) {
    static constexpr std::string_view Bar = "║";
    std::string formatted;
    formatted.reserve(message.size());
    std::size_t from = 0;
    for (std::size_t at = message.find(Bar); at != std::string_view::npos; at = message.find(Bar, from)) {
        formatted.append(message.substr(from, at - from)).append("\t\t\t").append(Bar);
        // Skips the whole bar, which takes several bytes in UTF-8, so it isn't found again.
        from = at + Bar.size();
    }
    formatted.append(message.substr(from));
    return formatted;
}

} // namespace Orvantis::Languages::Common
