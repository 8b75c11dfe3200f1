/*
 * Turns rich text into plain characters and works out where they fall, using one fixed advance per
 * character instead of glyph data. StripTags fills a VisibleText, and the measuring functions take
 * it together with a TextSettings. ForEachLine alone decides where lines break, so layout,
 * preferred size, bounds, best fit and link lookup agree on the lines. LineX and TopY place those
 * lines, with y growing upwards, and TextBounds and LinkAt both rely on them, so a hit test
 * matches the bounds. Nothing is cached: a call lays the text out afresh.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform::Ui {

namespace {

enum class ECase { None, Upper, Lower };

// Entries must be lower case, since KnownTag folds only the letters of the name it is given. A tag
// listed here vanishes from the text even when StripTags gives it no further effect, as with "b"
// or "size".
constexpr std::array<std::string_view, 12> KnownTags{"b",    "i",         "u",         "s",       "color",     "size",
                                                     "link", "uppercase", "lowercase", "allcaps", "smallcaps", "font"};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The known tag a name is, its letters compared without case; empty when it is none. Compared in
// place, so a long unknown name costs no copy.
std::string_view KnownTag(std::string_view name) {
    for (const std::string_view known : KnownTags) {
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char k, char c) { return k == LowerAscii(c); }))
            return known;
    }
    return {};
}

// The colour shorthand "<#RRGGBB>" (or #RGB, #RGBA, #RRGGBBAA), which the text styles write and
// "</color>" closes.
bool IsColorShorthand(std::string_view body) {
    // The '#' is not counted: "#ff8800" has 6 digits and passes, "#12345" has 5 and stays visible
    // as text.
    if (body.size() < 2 || body.front() != '#') return false;
    const std::size_t digits = body.size() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return false;
    return std::all_of(body.begin() + 1, body.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// One UTF-8 code point at i; a broken sequence reads as one replacement character per byte.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte give the number of bytes that follow: 0 none, 110 one, 1110
    // two, 11110 three. Anything else, such as a lone continuation byte, gives -1.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text counts as broken too. i still moves by one byte,
    // so the caller's loop always advances.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return extra == 0 ? byte : 0xFFFD;
    }
    // Drops the length bits, then each following byte adds six more. E2 82 AC: 0xE2 & 0x0F is 0x2,
    // then 0x82, then 0x20AC.
    char32_t value = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        value = (value << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return value;
}

// The same for every character, which lets ForEachLine and LinkAt turn a distance into a character
// count by dividing.
float Advance(const TextSettings& settings) { return settings.size * settings.advanceRatio; }
float LineHeight(const TextSettings& settings) { return settings.size * settings.lineSpacing; }

} // namespace

VisibleText StripTags(std::string_view richText) {
    VisibleText result;
    StripTags(richText, result);
    return result;
}

// Keeps linkOf as long as characters, one entry for each, which LinkAt needs to index it. Links
// and case tags nest through two separate stacks, so closing one kind leaves the other as it was.
void StripTags(std::string_view richText, VisibleText& result) {
    result.characters.clear();
    result.linkOf.clear();
    result.linkIds.clear();
    std::vector<std::int32_t> links;
    std::vector<ECase> cases;
    std::size_t i = 0;
    while (i < richText.size()) {
        if (richText[i] == '<') {
            // Without a '>' further on, the '<' is an ordinary character.
            const auto close = richText.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view body = richText.substr(i + 1, close - i - 1);
                if (IsColorShorthand(body)) {
                    i = close + 1;
                    continue;
                }
                const bool closer = !body.empty() && body.front() == '/';
                if (closer) body.remove_prefix(1);
                // The name ends at the first '=' or space, so "size=20" gives "size". In "1 < 2
                // <b>" the first body is " 2 <b", whose name is empty: that '<' is kept, and the
                // real tag is found when the scan reaches it.
                const auto nameEnd = body.find_first_of("= ");
                const std::string_view name = KnownTag(body.substr(0, nameEnd));
                if (!name.empty()) {
                    if (name == "link") {
                        if (closer) {
                            if (!links.empty()) links.pop_back();
                        } else {
                            // An opener with no "=id" still gets an entry with an empty id, so
                            // that its closer pops this link and not the one around it.
                            std::string id = nameEnd == std::string_view::npos || body[nameEnd] != '='
                                                 ? std::string()
                                                 : std::string(body.substr(nameEnd + 1));
                            // Strips one matching pair of quotes: "shop" in quotes becomes shop.
                            // The size check keeps a lone quote from being taken for both ends.
                            if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') &&
                                id.back() == id.front()) {
                                id = id.substr(1, id.size() - 2);
                            }
                            result.linkIds.push_back(std::move(id));
                            // The stack holds places in linkIds. For
                            // "<link=a>x<link=b>y</link>z</link>" linkOf becomes 0, 1, 0: z falls
                            // back to the outer link.
                            links.push_back(static_cast<std::int32_t>(result.linkIds.size() - 1));
                        }
                    } else if (name == "uppercase" || name == "allcaps" || name == "lowercase" || name == "smallcaps") {
                        if (closer) {
                            // Any case closer ends the innermost case tag, whichever name it
                            // carries.
                            if (!cases.empty()) cases.pop_back();
                        } else {
                            cases.push_back(name == "lowercase" ? ECase::Lower : ECase::Upper);
                        }
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // Reached for plain text and for the '<' of an unknown tag, whose remaining characters
        // then follow one by one.
        char32_t c = Decode(richText, i);
        if (!cases.empty()) {
            // Only the innermost case tag counts, and only ASCII letters change.
            if (cases.back() == ECase::Upper && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
            if (cases.back() == ECase::Lower && c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
        }
        result.characters.push_back(c);
        result.linkOf.push_back(links.empty() ? -1 : links.back());
    }
}

// The reverse of Decode: 0x20AC is written as E2 82 AC. Bytes that Decode replaced come out as
// U+FFFD, not as they were.
std::string ToUtf8(const std::vector<char32_t>& characters) {
    std::string out;
    for (char32_t c : characters) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// Hands each laid-out line to visit in order, storing none: measuring a label builds no list.
template <typename Visit>
void ForEachLine(const VisibleText& text, const TextSettings& settings, Visit&& visit) {
    const auto& chars = text.characters;
    const float advance = Advance(settings);
    std::size_t start = 0;
    const std::size_t n = chars.size();
    // Uses <= so that an empty text gives one empty line and "a\n" gives two; visit therefore runs
    // at least once.
    while (start <= n) {
        std::size_t end = start;
        while (end < n && chars[end] != '\n') ++end;
        // [start, end) is one paragraph.
        std::size_t lineStart = start;
        while (true) {
            const float fullWidth = static_cast<float>(end - lineStart) * advance;
            // The small tolerance keeps a line that fits exactly from wrapping through float
            // rounding.
            if (!settings.wrap || fullWidth <= settings.width + 1e-4f) {
                visit(TextLine{lineStart, end, fullWidth});
                break;
            }
            // The last space that lets the line fit; else the first space after the long word.
            const auto fits = static_cast<std::size_t>(std::floor((settings.width + 1e-4f) / advance));
            std::size_t breakAt = std::string::npos;
            // A space at lineStart + fits is allowed because it is not drawn. With advance 7 and
            // width 70, "hello big world" has fits = 10; the search goes back from 10 to the space
            // at 9, giving [0, 9) of width 63, then [10, 15).
            for (std::size_t k = std::min(end - 1, lineStart + fits); k > lineStart; --k) {
                if (chars[k] == ' ') {
                    breakAt = k;
                    break;
                }
            }
            if (breakAt == std::string::npos) {
                for (std::size_t k = lineStart + fits; k < end; ++k) {
                    if (chars[k] == ' ') {
                        breakAt = k;
                        break;
                    }
                }
            }
            // With no space ahead, the rest of the paragraph goes out as one line wider than the
            // settings' width.
            if (breakAt == std::string::npos || breakAt <= lineStart) {
                visit(TextLine{lineStart, end, fullWidth});
                break;
            }
            visit(TextLine{lineStart, breakAt, static_cast<float>(breakAt - lineStart) * advance});
            lineStart = breakAt + 1; // the space the line broke at is not drawn
        }
        start = end + 1;
    }
}

} // namespace

std::vector<TextLine> LayoutLines(const VisibleText& text, const TextSettings& settings) {
    std::vector<TextLine> lines;
    LayoutLines(text, settings, lines);
    return lines;
}

// The ranges index text.characters, so they hold only until that text is rewritten.
void LayoutLines(const VisibleText& text, const TextSettings& settings, std::vector<TextLine>& lines) {
    lines.clear();
    ForEachLine(text, settings, [&lines](const TextLine& line) { lines.push_back(line); });
}

namespace {

// The widest line and how many lines there are, as laid out.
struct LineSpan {
    float widest = 0.0f;
    std::size_t count = 0;
};

LineSpan MeasureLines(const VisibleText& text, const TextSettings& settings) {
    LineSpan span;
    ForEachLine(text, settings, [&span](const TextLine& line) {
        span.widest = std::max(span.widest, line.width);
        ++span.count;
    });
    return span;
}

float LineX(const TextLine& line, const TextSettings& settings, float originX) {
    // Relies on ETextAnchor being numbered row * 3 + column. In a width of 100, a line of 40 is
    // shifted by 0, 30 or 60.
    const int column = static_cast<int>(settings.alignment) % 3;
    return originX + (settings.width - line.width) * 0.5f * static_cast<float>(column);
}

float TopY(std::size_t lineCount, const TextSettings& settings, float originY) {
    // Row 0 is the upper one. With height 100 and a block of 40, the top lies 100, 70 or 40 above
    // originY.
    const int row = static_cast<int>(settings.alignment) / 3;
    const float block = static_cast<float>(lineCount) * LineHeight(settings);
    return originY + settings.height - (settings.height - block) * 0.5f * static_cast<float>(row);
}

} // namespace

// Lays the text out twice: unwrapped for the width, then with the caller's wrapping for the
// height. An empty text still gets the height of one line.
Vector2 PreferredSize(const VisibleText& text, const TextSettings& settings) {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    const float width = MeasureLines(text, unwrapped).widest;
    return {width, static_cast<float>(MeasureLines(text, settings).count) * LineHeight(settings)};
}

Rect TextBounds(const VisibleText& text, const TextSettings& settings, const Vector2& origin) {
    if (text.characters.empty()) return {origin.x, origin.y, 0.0f, 0.0f};
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    std::size_t count = 0;
    ForEachLine(text, settings, [&](const TextLine& line) {
        const float x = LineX(line, settings, origin.x);
        left = std::min(left, x);
        right = std::max(right, x + line.width);
        ++count;
    });
    // The top depends on the number of lines, so it can be found only after the walk.
    const float top = TopY(count, settings, origin.y);
    const float height = static_cast<float>(count) * LineHeight(settings);
    return {left, top - height, right - left, height};
}

int BestFitSize(const VisibleText& text, TextSettings settings, int minSize, int maxSize) {
    if (maxSize < minSize) maxSize = minSize;
    // Tries sizes from the largest down. For "hello" at ratio 0.5 in a width of 40, 17 needs 42.5
    // and fails, while 16 needs exactly 40. minSize is returned unmeasured.
    for (int size = maxSize; size > minSize; --size) {
        settings.size = static_cast<float>(size);
        const LineSpan span = MeasureLines(text, settings);
        const float height = static_cast<float>(span.count) * LineHeight(settings);
        // Wrapping does not make the width check needless, as an overlong word keeps a line wider
        // than the box.
        if (span.widest <= settings.width + 1e-4f && height <= settings.height + 1e-4f) return size;
    }
    return minSize;
}

std::optional<std::string> LinkAt(const VisibleText& text, const TextSettings& settings, const Vector2& origin,
                                  const Vector2& point) {
    const std::size_t count = MeasureLines(text, settings).count;
    const float top = TopY(count, settings, origin.y);
    const float lineHeight = LineHeight(settings);
    // Rules out a negative distance before the cast to an unsigned row, and a division by zero.
    if (point.y > top || lineHeight <= 0.0f) return std::nullopt;
    // Rows count down from the top: with a top of 100 and lines of 16.8, y = 80 gives 20 / 16.8,
    // so row 1.
    const auto row = static_cast<std::size_t>((top - point.y) / lineHeight);
    if (row >= count) return std::nullopt;
    TextLine line;
    std::size_t at = 0;
    ForEachLine(text, settings, [&](const TextLine& each) {
        if (at++ == row) line = each;
    });
    const float x = point.x - LineX(line, settings, origin.x);
    const float advance = Advance(settings);
    if (x < 0.0f || advance <= 0.0f) return std::nullopt;
    // With advance 7, x = 15 gives the third character of the line. Beyond the line's end there is
    // no link, even if the next line starts with one.
    const std::size_t index = line.begin + static_cast<std::size_t>(x / advance);
    if (index >= line.end) return std::nullopt;
    const auto link = text.linkOf[index];
    if (link < 0) return std::nullopt;
    return text.linkIds[static_cast<std::size_t>(link)];
}

} // namespace Platform::Ui
