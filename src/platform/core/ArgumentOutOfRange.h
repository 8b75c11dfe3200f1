#pragma once

#include "platform/core/Exception.h"

#include <string>
#include <utility>

namespace Platform {

// A call's argument outside what the callee accepts (an index past the end, an enumeration value
// without a case), naming the parameter. One of the project's exceptions, so whoever catches
// Platform::Exception catches it too.
class ArgumentOutOfRangeException : public Exception {
public:
    ArgumentOutOfRangeException(std::string paramName, const std::string& message)
        : Exception(message + " (Parameter '" + paramName + "')"), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

} // namespace Platform
