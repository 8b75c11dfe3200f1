/*
 * Text helpers that work on bytes and know letter case and blanks for ASCII only, whatever the
 * locale. Most return a new string and leave their input alone. Failures such as a missing
 * sequence, a bad placeholder or text that is no number are thrown as Platform::Exception. The
 * number readers share Detail::Trim with the CSV splitter, and the sequence cutters share two
 * search helpers that throw when nothing is found.
 */
#include "core/strings/StringExtensions.h"

#include <charconv>
#include <cstdio>

namespace Zelk::Extensions::StringExtensions {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
// Bytes outside a to z pass through unchanged, so multi-byte UTF-8 characters survive intact.
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
// Plain comparisons avoid std::isspace, which depends on the locale and is undefined for negative
// char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

[[noreturn]] void NoSequence() { throw Platform::Exception("No such sequence in string"); }

// An empty sequence is found at 0 here and at the text's end in FindLast, so neither throws for
// it.
std::size_t FindFirst(std::string_view text, std::string_view sequence) {
    const std::size_t at = text.find(sequence);
    if (at == std::string_view::npos) NoSequence();
    return at;
}

std::size_t FindLast(std::string_view text, std::string_view sequence) {
    const std::size_t at = text.rfind(sequence);
    if (at == std::string_view::npos) NoSequence();
    return at;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = ToLower(c);
    return lowered;
}

} // namespace

// The pointer form checks for null before reading; building a string_view from a null pointer
// would be undefined.
bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
bool NotNullOrEmpty(const char* text) { return !IsNullOrEmpty(text); }
bool NotNullOrEmpty(std::string_view text) { return !IsNullOrEmpty(text); }
bool NotNullOrEmpty(const std::string& text) { return !IsNullOrEmpty(text); }
bool NotNullOrEmpty(const std::optional<std::string>& text) { return !IsNullOrEmpty(text); }

namespace Detail {

// Replaces {0}, {1} and so on with the arguments by index: "{0}/{1}" with "3" and "5" gives "3/5".
// Doubled braces stand for one literal brace. Arguments may be repeated or left unused, and their
// own braces are not expanded, since only the format is scanned.
std::string Format(std::string_view format, std::span<const std::string> arguments) {
    std::string result;
    result.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A closing brace that ends a placeholder is consumed below, so one seen here must be half
        // of a doubled pair or the format is malformed.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                ++i;
                continue;
            }
            throw Platform::Exception("Input string was not in a correct format: \"" + std::string(format) + "\"");
        }
        if (c != '{') {
            result += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        std::size_t index = 0;
        const char* first = format.data() + i + 1;
        // Without a closing brace the range runs to the end of the format, which keeps the parse
        // within bounds until the check below rejects it.
        const char* last = close == std::string_view::npos ? format.data() + format.size() : format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The index must fill the braces completely, so "{}", "{ 0}" and "{0:N2}" all throw.
        if (close == std::string_view::npos || error != std::errc() || end != last || first == last) {
            throw Platform::Exception("Input string was not in a correct format: \"" + std::string(format) + "\"");
        }
        if (index >= arguments.size()) {
            throw Platform::Exception("Placeholder {" + std::to_string(index) + "} has no argument in \"" +
                                      std::string(format) + "\"");
        }
        result += arguments[index];
        // Leaves i on the closing brace; the loop's increment then steps past it.
        i = close;
    }
    return result;
}

// Returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

} // namespace Detail

std::string UppercaseFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result[0] = ToUpper(result[0]);
    return result;
}

std::string LowercaseFirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) result[0] = ToLower(result[0]);
    return result;
}

// Turns both "\r\n" and a lone "\r" into "\n": "a\r\nb\rc" becomes "a\nb\nc".
std::string ToUnixLineEndings(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += '\n';
            // Skips the second half of the pair, which would otherwise add a second line break.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// Splits at commas with no notion of quotes, so a quoted comma still splits.
std::vector<std::string> ArrayFromCsv(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view piece = text.substr(start, comma - start);
        // Emptiness is tested before trimming: "a,, b, " gives "a", "b" and an empty string, since
        // the last piece is a blank that trims to nothing.
        if (!piece.empty()) pieces.emplace_back(Detail::Trim(piece));
        start = comma + 1;
    }
    return pieces;
}

// Puts a space before each capital not already preceded by one, so "helloWorld" becomes "Hello
// World" but "getURL" becomes "Get U R L". ToReadableCamelCase keeps such runs together.
std::string ToSpacedCamelCase(std::string_view text) {
    if (text.empty()) throw Platform::Exception("ToSpacedCamelCase of the empty text");
    std::string result;
    result.reserve(text.size() * 2);
    result += ToUpper(text[0]);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (IsUpper(text[i]) && text[i - 1] != ' ') result += ' ';
        result += text[i];
    }
    return result;
}

std::string ToReadableCamelCase(std::string_view text, std::string_view separator) {
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0) {
            const char before = text[i - 1];
            const char at = text[i];
            // A capital followed by a lowercase letter starts a new word after a run of capitals.
            // With a space as separator, "parseXMLFile2" splits before X as a word start, before F
            // by this rule and before 2 where the letters end, giving "parse XML File 2".
            const bool acronymEnd = IsUpper(before) && IsUpper(at) && i + 1 < text.size() && IsLower(text[i + 1]);
            const bool wordStart = !IsUpper(before) && IsUpper(at);
            const bool lettersEnd = IsLetter(before) && !IsLetter(at);
            if (acronymEnd || wordStart || lettersEnd) result += separator;
        }
        result += text[i];
    }
    return result;
}

// Puts the stamp in front of the text, month first and in UTC, as no zone offset is applied: 0
// gives "<01/01/1970 00:00:00> ".
std::string AddDateTime(std::string_view text, std::int64_t unixSeconds) {
    // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
    std::int64_t days = unixSeconds / 86400;
    std::int64_t seconds = unixSeconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrow: -1 leaves day 0 and
    // second -1, which become day -1 and 86399, or 23:59:59 on 12/31/1969.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Counts days from 1 March of year 0, so that a leap day falls at the end of its counted year.
    days += 719468;
    // An era is 400 years, or 146097 days; the adjustment makes the division round down for
    // negative days.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. For 1 January 1970 dayOfYear is 306, so mp is 10, day is 1 and
    // month is 10 - 9 = 1.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year:
    // 369 + 4 * 400 + 1 = 1970.
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "<%02lld/%02lld/%04lld %02lld:%02lld:%02lld> ", static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(year), static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return std::string(stamp) + std::string(text);
}

// Matches exactly, so "yes" and the "Yes" that ToYesNo writes both read as false.
bool ExcelToBool(std::string_view text) { return text == "YES"; }

// The last piece of a path, with either slash as separator and trailing ones ignored: "data/maps/"
// gives "maps". An extension stays, and a path that is empty or all slashes throws.
std::string FileName(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && (path[end - 1] == '/' || path[end - 1] == '\\')) --end;
    if (end == 0) throw Platform::Exception("FileName of a path without pieces: \"" + std::string(path) + "\"");
    std::size_t start = end;
    while (start > 0 && path[start - 1] != '/' && path[start - 1] != '\\') --start;
    return std::string(path.substr(start, end - start));
}

// Reads a whole decimal number, allowing blanks around it and one leading plus.
std::int32_t ToInt(std::string_view text) {
    const std::string_view trimmed = Detail::Trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a minus but no plus, so the plus is removed by hand.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw Platform::Exception("Value was either too large or too small for an Int32: \"" + std::string(text) +
                                  "\"");
    }
    // The last condition catches "+-5", which would otherwise read as -5 once the plus is gone.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        (digits.data() != trimmed.data() && digits.front() == '-')) {
        throw Platform::Exception("Input string was not in a correct format: \"" + std::string(text) + "\"");
    }
    return value;
}

// Accepts the same blanks and plus as ToInt. The decimal mark is a point in every locale, so "1,5"
// throws; "inf" and "nan" are accepted.
float ToFloat(std::string_view text) {
    const std::string_view trimmed = Detail::Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond float, parsing gives an infinity; below its smallest step, zero.
        double wide = 0.0;
        std::from_chars(digits.data(), digits.data() + digits.size(), wide);
        return static_cast<float>(wide);
    }
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        (digits.data() != trimmed.data() && digits.front() == '-')) {
        throw Platform::Exception("Input string was not in a correct format: \"" + std::string(text) + "\"");
    }
    return value;
}

// The three ignore-case modes act alike, lowering ASCII letters on both sides; the others compare
// bytes. An empty value is found in any text.
bool Contains(std::string_view text, std::string_view value, EStringComparison comparison) {
    switch (comparison) {
    case EStringComparison::CurrentCultureIgnoreCase:
    case EStringComparison::InvariantCultureIgnoreCase:
    case EStringComparison::OrdinalIgnoreCase:
        return Lowered(text).find(Lowered(value)) != std::string::npos;
    default:
        return text.find(value) != std::string_view::npos;
    }
}

std::string ToYesNo(bool value) { return value ? "Yes" : "No"; }

// Strips leading blanks, tabs and carriage returns only; a newline stops it and the end is left
// alone. Text made up wholly of these characters comes back unchanged.
std::string TrimWhitespaces(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\r')) ++start;
    if (start == text.size()) return std::string(text);
    return std::string(text.substr(start));
}

// Cuts what lies before the first occurrence; include cuts the sequence too. For "a=b=c" and "="
// that gives "b=c" with include and "=b=c" without.
std::string TrimStartWithSequence(std::string_view text, std::string_view sequence, bool include) {
    const std::size_t at = FindFirst(text, sequence);
    return std::string(text.substr(include ? at + sequence.size() : at));
}

// Cuts after the last occurrence, so "a=b=c" gives "a=b" with include and "a=b=" without.
std::string TrimEndWithSequence(std::string_view text, std::string_view sequence, bool include) {
    const std::size_t at = FindLast(text, sequence);
    return std::string(text.substr(0, include ? at : at + sequence.size()));
}

// Here include keeps the sequence, the reverse of the two trims: "a=b=c" gives "a=" with it and
// "a" without.
std::string SubstringFromStartToSequence(std::string_view text, std::string_view sequence, bool include) {
    const std::size_t at = FindFirst(text, sequence);
    return std::string(text.substr(0, include ? at + sequence.size() : at));
}

// Searches from the end, unlike SubstringFromStartToSequence: "a=b=c" gives "=c" with include and
// "c" without.
std::string SubstringFromSequenceToEnd(std::string_view text, std::string_view sequence, bool include) {
    const std::size_t at = FindLast(text, sequence);
    return std::string(text.substr(include ? at : at + sequence.size()));
}

} // namespace Zelk::Extensions::StringExtensions
