#pragma once

#include "platform/core/LogSink.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Orvantis::Languages::Talmis {

// The language sits below the game's logger, so it writes the logger's line itself: the "[Tag]" sender,
// a blank, then the parts joined with single blanks.
inline void ScriptLog(Platform::ELogLevel level, std::string_view tag, std::initializer_list<std::string_view> parts) {
    std::string line(tag);
    line += ' ';
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) line += ' ';
        line += part;
        first = false;
    }
    line += '\n';
    Platform::LogSink::Instance().Write(level, line);
}

} // namespace Orvantis::Languages::Talmis
