#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A call's argument outside what the callee accepts (an index past the end, an enumeration value
// without a case): the standard range error, naming the parameter.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : std::out_of_range(message + " (Parameter '" + paramName + "')"), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

} // namespace Platform
