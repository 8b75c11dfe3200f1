/*
 * Builds the failure's text from its stored position and message, then adds a line with its type
 * and what().
 */
#include "progression/dialogues/language/SyntaxError.h"

#include "platform/core/TypeText.h"

#include <typeinfo>

namespace Orvantis::Languages::Common {

std::string SyntaxError::ToString() const {
    return "SyntaxError at [" + _position.ToString() + "]: " + Message() + "\n" + Platform::TypeText(typeid(*this)) +
           ": " + what();
}

} // namespace Orvantis::Languages::Common
