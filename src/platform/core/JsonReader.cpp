/*
 * Parses JSON text into a document and turns a refusal into a ParseError with line, column and
 * path. Parse gives the JSON library's event reader two TrackedIterators and a Builder: the
 * iterators record how far reading has come, and the Builder fills the document event by event. A
 * callback that returns false, having stored a Refusal, stops the reading; Parse then converts the
 * stored offset and throws. Both helpers hold a pointer to a local of Parse, so neither may
 * outlive that call.
 */
#include "platform/core/JsonReader.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace Platform::Json {

namespace {

// Walks the text as the reader asks for it and leaves the furthest point read where the handler
// can see it, so a refusal made in a callback can say where it is.
class TrackedIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedIterator(const char* at, const char** latest) : _at(at), _latest(latest) {}

    reference operator*() const { return *_at; }
    // The reader takes a character and then steps on, so the shared pointer ends one past the last
    // character read. Copies of the iterator write to the same place.
    TrackedIterator& operator++() {
        *_latest = ++_at;
        return *this;
    }
    TrackedIterator operator++(int) {
        TrackedIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedIterator& other) const { return _at == other._at; }
    bool operator!=(const TrackedIterator& other) const { return _at != other._at; }

private:
    const char* _at;
    const char** _latest;
};

struct Refusal {
    ParseError::EKind kind;
    std::string reason;
    std::size_t offset;
    Path path;
};

// Builds the document as the reader reports it. Each key is checked against the object being
// filled (a map look-up), so the whole parse stays linear in the text.
class Builder {
public:
    using Number = nlohmann::json::number_integer_t;
    using Unsigned = nlohmann::json::number_unsigned_t;
    using Float = nlohmann::json::number_float_t;
    using String = nlohmann::json::string_t;
    using Binary = nlohmann::json::binary_t;

    Builder(const char* begin, const char** latest) : _begin(begin), _latest(latest) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Number value) { return Add(value); }
    bool number_unsigned(Unsigned value) { return Add(value); }
    bool number_float(Float value, const String&) { return Add(value); }
    bool string(String& value) { return Add(std::move(value)); }
    bool binary(Binary& value) { return Add(nlohmann::json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(nlohmann::json::value_t::object); }
    bool start_array(std::size_t) { return Open(nlohmann::json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(String& name) {
        Frame& frame = _open.back();
        // Stored before the duplicate check because Refuse builds the path from it, and before
        // name is moved away. In {"a":1,"a":2} the report names field a at column 10, the second
        // key's closing quote.
        frame.key = name;
        if (frame.value->contains(name)) return Refuse(ParseError::EKind::DuplicateKey, "duplicate key");
        frame.slot = &(*frame.value)[std::move(name)];
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        std::string reason = error.what();
        // The library's own tag says nothing to an author.
        if (!reason.empty() && reason.front() == '[') {
            // Cuts through the first "] ", so "[json.exception.out_of_range.406] number overflow"
            // becomes "number overflow".
            const std::size_t end = reason.find("] ");
            if (end != std::string::npos) reason.erase(0, end + 2);
        }
        _refusal = Refusal{ParseError::EKind::Syntax, std::move(reason), position, CurrentPath()};
        return false;
    }

    nlohmann::json& Root() { return _root; }
    const std::optional<Refusal>& Refused() const { return _refusal; }

private:
    // An object or array still open. The pointers lead into the document under _root and stay
    // valid because a container gains no further members while a child of it is open, so no array
    // reallocates beneath an open frame.
    struct Frame {
        nlohmann::json* value;
        nlohmann::json* slot = nullptr; // the member a key named, to be filled by the next value
        std::string key;
    };

    template <typename T>
    bool Add(T&& value) {
        Place() = std::forward<T>(value);
        return true;
    }

    // Finds where the next value goes: the root when nothing is open, a new null element at the
    // end of an array, or the member that key created. It grows an array on each call, so call it
    // once per value.
    nlohmann::json& Place() {
        if (_open.empty()) return _root;
        Frame& frame = _open.back();
        if (frame.value->is_array()) {
            frame.value->emplace_back();
            return frame.value->back();
        }
        return *frame.slot;
    }

    bool Open(nlohmann::json::value_t type) {
        // Tested before Place, so a refused container adds no element and CurrentPath still gives
        // the index it would have had. With 64 levels open, the next opening bracket is refused.
        if (_open.size() >= MaxDepth)
            return Refuse(ParseError::EKind::TooDeep, "nested deeper than " + std::to_string(MaxDepth) + " levels");
        nlohmann::json& value = Place();
        value = nlohmann::json(type);
        _open.push_back({&value, nullptr, {}});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    bool Refuse(ParseError::EKind kind, std::string reason) {
        _refusal = Refusal{kind, std::move(reason), static_cast<std::size_t>(*_latest - _begin), CurrentPath()};
        return false;
    }

    // Outer arrays already hold the element being read; the innermost one is about to get it.
    Path CurrentPath() const {
        Path path;
        path.reserve(_open.size());
        for (std::size_t i = 0; i < _open.size(); ++i) {
            const Frame& frame = _open[i];
            if (frame.value->is_array()) {
                // With three elements in an outer array, the third is still being read and the
                // index is 3 - 1 = 2; an innermost array of three gives 3, the element to come.
                const std::size_t size = frame.value->size();
                path.emplace_back(i + 1 < _open.size() && size > 0 ? size - 1 : size);
            } else if (!frame.key.empty() || frame.slot != nullptr) {
                // An object adds no segment until its first key is read; a set slot tells an
                // empty-string key from no key at all.
                path.emplace_back(frame.key);
            }
        }
        return path;
    }

    const char* _begin;
    const char** _latest;
    nlohmann::json _root;
    std::vector<Frame> _open;
    std::optional<Refusal> _refusal;
};

} // namespace

std::string PathText(const Path& path, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i) {
        if (const auto* key = std::get_if<std::string>(&path[i])) {
            // The dot only separates, so for Rows, 2, Id a from of 1 gives "[2].Id" and a from of
            // 2 gives "Id".
            if (!text.empty()) text += '.';
            text += *key;
        } else {
            text += '[';
            text += std::to_string(std::get<std::size_t>(path[i]));
            text += ']';
        }
    }
    return text;
}

namespace {

std::string PositionText(std::size_t line, std::size_t column, const Path& path) {
    std::string text = "line " + std::to_string(line) + ", column " + std::to_string(column);
    if (const std::string field = PathText(path); !field.empty()) text += ", field \"" + field + "\"";
    return text;
}

} // namespace

// The base class is initialised first and copies path and reason into its message; only afterwards
// are they moved into the members.
ParseError::ParseError(EKind kind, std::string reason, std::size_t line, std::size_t column, Json::Path path,
                       std::string_view fileName)
    : DataException(std::string(fileName) + ": " + PositionText(line, column, path) + ": " + reason), _kind(kind),
      _reason(std::move(reason)), _line(line), _column(column), _path(std::move(path)) {}

std::string ParseError::Position() const { return PositionText(_line, _column, _path); }

nlohmann::json Parse(std::string_view text, std::string_view fileName) {
    const char* begin = text.data();
    const char* latest = begin;
    Builder builder(begin, &latest);
    const bool parsed = nlohmann::json::sax_parse(TrackedIterator(begin, &latest),
                                                  TrackedIterator(begin + text.size(), &latest), &builder);
    if (parsed && !builder.Refused()) return std::move(builder.Root());
    Refusal refusal =
        builder.Refused() ? *builder.Refused() : Refusal{ParseError::EKind::Syntax, "not valid JSON", text.size(), {}};
    // The reader stops just past the character that decided: name that one.
    const std::size_t offset = std::min(refusal.offset > 0 ? refusal.offset - 1 : 0, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    throw ParseError(refusal.kind, std::move(refusal.reason), line, column, std::move(refusal.path), fileName);
}

} // namespace Platform::Json
