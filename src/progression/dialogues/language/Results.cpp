/*
 * Turns failure codes, file positions and whole errors into readable text; an error's text is
 * built from the other two.
 */
#include "progression/dialogues/language/Results.h"

namespace Orvantis::Languages::Common {

std::string_view ToString(ErrorCode code) {
    switch (code) {
    case ErrorCode::NoRule:
        return "NoRule";
    case ErrorCode::CurrentTokensAreNotRight:
        return "CurrentTokensAreNotRight";
    case ErrorCode::RefactoringError:
        return "RefactoringError";
    case ErrorCode::UnexpectedEndOfFile:
        return "UnexpectedEndOfFile";
    case ErrorCode::UnevenScope:
        return "UnevenScope";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string FilePosition::ToString() const {
    // TokenIndex is printed as stored: a position built for token 4 shows 5.
    return "Token Index: [" + std::to_string(TokenIndex) + "] at line " + std::to_string(Line) + ":" +
           std::to_string(Offset) + ". File position: " + std::to_string(Position);
}

std::string TokenizeError::ToString() const {
    return std::string(Common::ToString(Code)) + ": " + Position.ToString() + "\n" + Message;
}

} // namespace Orvantis::Languages::Common
