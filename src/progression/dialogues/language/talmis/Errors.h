#pragma once

#include "platform/core/Exception.h"

#include <string>

namespace Orvantis::Languages::Talmis {

// The failures the script language tells apart. All are the project exception, so a caller that only
// wants to know a script failed catches that one.

// A value asked for a kind it does not hold.
class InvalidOperationException : public Platform::Exception {
public:
    using Platform::Exception::Exception;
};

// A value built or combined from unsuitable inputs.
class ArgumentException : public Platform::Exception {
public:
    using Platform::Exception::Exception;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    static constexpr const char* DefaultMessage = "Specified argument was out of the range of valid values.";

    ArgumentOutOfRangeException() : ArgumentException(DefaultMessage) {}
    explicit ArgumentOutOfRangeException(const std::string& parameter)
        : ArgumentException(std::string(DefaultMessage) + " (Parameter '" + parameter + "')") {}
};

class NotImplementedException : public Platform::Exception {
public:
    NotImplementedException() : Platform::Exception("The method or operation is not implemented.") {}
    using Platform::Exception::Exception;
};

// A text that does not read as a number.
class FormatException : public Platform::Exception {
public:
    using Platform::Exception::Exception;
};

class InvalidCastException : public Platform::Exception {
public:
    using Platform::Exception::Exception;
};

} // namespace Orvantis::Languages::Talmis
