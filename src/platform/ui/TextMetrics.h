#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

// A font as the headless toolkit measures it: every character advances size x AdvanceRatio and
// lines are LineSpacing x size apart, so sizes are exact and the same on every machine.
struct Font {
    std::string Name;
    float AdvanceRatio = 0.5f;
    float LineSpacing = 1.2f;
};

enum class ETextAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// The visible characters of a rich text: tags removed (b, i, u, s, color, size, link, and the
// case tags, which change the letters), closers without an opener dropped, unknown tags kept as
// text. Each character remembers the link it sits in (-1: none).
struct VisibleText {
    std::vector<char32_t> characters;
    std::vector<std::int32_t> linkOf;
    std::vector<std::string> linkIds;
};
VisibleText StripTags(std::string_view richText);
// The same into text's own storage, which keeps its capacity: a label rewritten with texts of the
// same length allocates nothing.
void StripTags(std::string_view richText, VisibleText& text);
std::string ToUtf8(const std::vector<char32_t>& characters);

// One laid-out line: the range of visible characters it shows.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.0f;
};

struct TextSettings {
    float size = 14.0f;
    float advanceRatio = 0.5f;
    float lineSpacing = 1.2f;
    bool wrap = true;
    float width = 0.0f; // the width lines wrap at
    float height = 0.0f;
    ETextAnchor alignment = ETextAnchor::UpperLeft;
};

// Breaks at new lines and, when wrapping, at the last space that lets a line fit; a word longer
// than the width keeps its own line.
std::vector<TextLine> LayoutLines(const VisibleText& text, const TextSettings& settings);
// The same into lines, emptied first and keeping its capacity. The measures below store no lines.
void LayoutLines(const VisibleText& text, const TextSettings& settings, std::vector<TextLine>& lines);
// The width of the widest unwrapped line and the height of the wrapped lines.
Vector2 PreferredSize(const VisibleText& text, const TextSettings& settings);
// The rectangle the lines cover inside a rectangle of the settings' size whose lower-left corner is origin.
Rect TextBounds(const VisibleText& text, const TextSettings& settings, const Vector2& origin);
// The largest whole size in [minSize, maxSize] whose lines fit the settings' width and height;
// minSize when none does.
int BestFitSize(const VisibleText& text, TextSettings settings, int minSize, int maxSize);
// The id of the link whose character lies under a point of the same space as TextBounds.
std::optional<std::string> LinkAt(const VisibleText& text, const TextSettings& settings, const Vector2& origin,
                                  const Vector2& point);

} // namespace Platform::Ui
