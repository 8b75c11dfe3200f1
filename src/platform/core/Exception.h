#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// The project exception: programming errors, refusals and missing configuration.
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

// Damaged input from outside the program: a save file, content tables, preference bytes, a
// navigation cache. A subtype, so a caller can catch bad data without catching programming errors.
class DataException : public Exception {
public:
    using Exception::Exception;
};

} // namespace Platform
