#pragma once

#include "platform/core/Exception.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvantis::Languages::BbCode {

enum class EBbCodeError : std::int32_t {
    Unbalanced = 0,
    CloseTagNotFound = 1,
    CloseBraceNotFound = 2,
    ArgumentWithNoTag = 3,
    ArgumentInCloseTag = 4,
    OpenTagExpected = 5,
    UnexpectedOpenBrace = 6,
    VoidClose = 7,
};

// A markup error in an authored or translated text.
class BbCodeParsingException : public Platform::DataException {
public:
    BbCodeParsingException(EBbCodeError code, const std::string& message)
        : Platform::DataException(message), _code(code) {}

    EBbCodeError Code() const { return _code; }

private:
    EBbCodeError _code;
};

// One bracket group of the raw text. Positions count UTF-16 code units of the raw text.
struct TagPart {
    std::string Name;
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::string Argument;
    bool HasArgument = false;
    bool IsClose = false;
    bool IsVoid = false;

    // "[name(argument){from:to} Opening]"
    std::string ToString() const;
};

// One tag of a parsed text. Positions count UTF-16 code units of the plain text.
struct BbTag {
    std::string Tag;
    std::string Argument;
    std::int32_t From = 0;
    // The body's length; 0 for a void tag.
    std::int32_t Length = 0;
    bool IsVoid = false;

    // "[#name(argument){from[length]}]", "#" only for a void tag.
    std::string ToString() const;
};

struct BbCodeText {
    std::string Raw;
    // The plain text, tags removed.
    std::string Text;
    // In the order of their opening brackets in the raw text; From never decreases.
    std::vector<BbTag> Tags;
};

// Writes what a tag means; the markup library knows no tag names.
class IBbFormatProvider {
public:
    virtual ~IBbFormatProvider() = default;
    virtual void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) = 0;
    virtual void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) = 0;
    virtual void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) = 0;
};

} // namespace Orvantis::Languages::BbCode
