#pragma once

#include "progression/dialogues/language/TokenList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvantis::Languages::Common {

enum class ErrorCode : int32_t {
    NoRule = 0,
    CurrentTokensAreNotRight = 1,
    RefactoringError = 2,
    UnexpectedEndOfFile = 3,
    UnevenScope = 4,
};
std::string_view ToString(ErrorCode code);

// Where a failure is: a token index given is stored one-based, -1 (none) stays -1.
struct FilePosition {
    FilePosition() = default;
    FilePosition(int32_t position, int32_t line, int32_t offset, int32_t tokenIndex)
        : Position(position), Line(line), Offset(offset), TokenIndex(tokenIndex == -1 ? -1 : tokenIndex + 1) {}

    std::string ToString() const;

    int32_t Position = 0;
    int32_t Line = 0;
    int32_t Offset = 0;
    int32_t TokenIndex = -1;
};

// Why and where a pass over a script failed.
struct TokenizeError {
    ErrorCode Code = ErrorCode::NoRule;
    FilePosition Position;
    std::string Message;

    std::string ToString() const;
};

// What a pass over a script gives back: its tokens and, when it failed, the failure. A failed pass
// still gives the tokens as far as it got, for the listing that shows where it stopped.
template <NamedEnum T>
struct [[nodiscard]] Tokenized {
    TokenList<T> Tokens;
    std::optional<TokenizeError> Error;

    bool Ok() const { return !Error.has_value(); }
};

} // namespace Orvantis::Languages::Common
