#pragma once

#include "progression/dialogues/language/Results.h"

#include "platform/core/Exception.h"

#include <string>

namespace Orvantis::Languages::Common {

// The syntax pass's failure: the first violation, where it is and why.
class SyntaxError : public Platform::Exception {
public:
    SyntaxError(ErrorCode code, FilePosition position, std::string message)
        : Platform::Exception(message), _code(code), _position(position) {}

    ErrorCode Code() const { return _code; }
    const FilePosition& Position() const { return _position; }

    // "SyntaxError at [position]: message" and then the exception's own form (its type and message).
    std::string ToString() const;

private:
    ErrorCode _code;
    FilePosition _position;
};

} // namespace Orvantis::Languages::Common
