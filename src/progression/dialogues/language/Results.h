#pragma once

#include "progression/dialogues/language/TokenList.h"

#include <cstdint>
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

enum class ResultKind : int32_t { Unknown = 0, Success = 1, Error = 2 };

class IResult {
public:
    virtual ~IResult() = default;
    virtual ResultKind Kind() const = 0;
};

class ParsingResult : public IResult {
public:
    explicit ParsingResult(ResultKind kind) : _kind(kind) {}
    ResultKind Kind() const override { return _kind; }

private:
    ResultKind _kind;
};

template <NamedEnum T>
class TokenizeResult : public ParsingResult {
public:
    explicit TokenizeResult(TokenList<T> tokens) : ParsingResult(ResultKind::Success), Tokens(std::move(tokens)) {}
    TokenList<T> Tokens;
};

template <NamedEnum T>
class ParsingError : public ParsingResult {
public:
    ParsingError(ErrorCode code, FilePosition position, TokenList<T> tokens, std::string message)
        : ParsingResult(ResultKind::Error), Code(code), Position(position), Tokens(std::move(tokens)),
          Message(std::move(message)) {}
    ErrorCode Code;
    FilePosition Position;
    TokenList<T> Tokens;
    std::string Message;
};

// The failure a tokenizer keeps from its last pass.
struct TokenizeError {
    ErrorCode Code = ErrorCode::NoRule;
    FilePosition Position;
    std::string Message;

    std::string ToString() const;
};

} // namespace Orvantis::Languages::Common
