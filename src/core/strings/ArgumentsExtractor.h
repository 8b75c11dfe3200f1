#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Utils {

// Named values of a command line: "-level 3 -fast" has -level with the value 3 and -fast with none.
// Names match exactly, and the first occurrence counts.
class ArgumentsExtractor {
public:
    // The process's arguments as the application received them; none when it has none.
    explicit ArgumentsExtractor(std::vector<std::string> arguments = {}) : _arguments(std::move(arguments)) {}

    // The text split at blanks, empty pieces dropped, in place of the arguments.
    void SetArguments(std::string_view text);

    // The argument after the name's first occurrence; the default when the name is missing or last.
    std::string String(std::string_view name, std::string defaultValue) const;
    // The same read as a number; text that is no number of the type, or one outside its range, fails.
    [[nodiscard]] Platform::Result<std::int32_t> Int(std::string_view name, std::int32_t defaultValue) const;
    [[nodiscard]] Platform::Result<float> Float(std::string_view name, std::int32_t defaultValue) const;
    bool IsProvided(std::string_view name) const;

    const std::vector<std::string>& Arguments() const { return _arguments; }

private:
    std::vector<std::string> _arguments;
};

} // namespace Zelk::Utils
