#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// The one exception type of the project: programming errors and missing configuration.
// The hint says what the caller should have done instead; it may be empty.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::string hint = {})
        : std::runtime_error(message), _hint(std::move(hint)) {}

    std::string Message() const { return what(); }
    const std::string& Hint() const { return _hint; }

private:
    std::string _hint;
};

} // namespace Platform
