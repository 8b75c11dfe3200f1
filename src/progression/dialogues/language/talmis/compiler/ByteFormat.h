#pragma once

#include "progression/dialogues/language/talmis/Token.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Orvantis::Languages::Talmis::Compiler {

// What the compiled form stores after a token's type byte.
enum class ERecord : std::uint8_t { TypeOnly, Cached, Localized, Assign, Skipped, Forbidden };

// The record of each type code; codes past the token list are forbidden.
ERecord RecordOf(std::int32_t code);

// A kind's name, or its number when it has none (a damaged code).
std::string KindName(std::int32_t code);

// The six assignment signs by their codes; -1 for any other text.
std::int32_t AssignCode(std::string_view sign);
std::string_view AssignSign(std::int32_t code);

// The data folder joined with a relative path; an absolute path or a ".." part would reach outside the
// folder and fails.
std::filesystem::path InsideDataFolder(const std::filesystem::path& folder, std::string_view relativePath);

// Writes a message to the log at the plain level; a null message is written as "NULL".
class Logger {
public:
    static void Log(const char* message);
};

} // namespace Orvantis::Languages::Talmis::Compiler
