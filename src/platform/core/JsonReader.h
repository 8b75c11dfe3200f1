#pragma once

#include "platform/core/Exception.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Json {

// Nesting beyond this is refused while parsing: no authored file comes close, and everything that
// walks a document afterwards (printing, copying, freeing) recurses on its depth.
inline constexpr std::size_t MaxDepth = 64;

// Where in a document a value sits: object keys and array indices from the top down.
using PathSegment = std::variant<std::string, std::size_t>;
using Path = std::vector<PathSegment>;

// "Rows[2].Id" for the segments from `from` on; empty for the top.
std::string PathText(const Path& path, std::size_t from = 0);

// Why a document was refused, with where: readers that name rows their own way format it anew.
class ParseError : public DataException {
public:
    enum class EKind { Syntax, DuplicateKey, TooDeep };

    ParseError(EKind kind, std::string reason, std::size_t line, std::size_t column, Path path,
               std::string_view fileName);

    EKind Kind() const { return _kind; }
    // The reason alone: "duplicate key", "number overflow parsing '1e400'".
    const std::string& Reason() const { return _reason; }
    std::size_t Line() const { return _line; }
    std::size_t Column() const { return _column; }
    const Json::Path& Where() const { return _path; }
    // "line 3, column 14" and, where a field is known, ", field "Rows[2].Id"".
    std::string Position() const;

private:
    EKind _kind;
    std::string _reason;
    std::size_t _line;
    std::size_t _column;
    Json::Path _path;
};

// Parses outside JSON in one pass, refusing what the plain reader would let through: nesting deeper
// than MaxDepth and an object that gives a key twice (the plain reader keeps the last silently).
// Throws ParseError ("file: line 3, column 14, field "Rows[2].Id": duplicate key").
nlohmann::json Parse(std::string_view text, std::string_view fileName);

} // namespace Platform::Json
