/*
 * Strips the tags from the raw text on demand and caches the visible result, which size fitting,
 * line layout, bounds, link lookup and the quads all work from. Both text setters must drop that
 * cache as well as dirty the mesh; the other setters only dirty the mesh, since stripping depends
 * on the text alone. One settings builder serves measuring and drawing, so both use the same font,
 * wrapping and rectangle.
 */
#include "platform/ui/Label.h"

#include <algorithm>

namespace Platform::Ui {

void Label::Text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    _visibleFresh = false;
    SetVerticesDirty();
}

void Label::SetCharArray(std::string_view characters) {
    if (characters == _text) return;
    _text.assign(characters);
    _visibleFresh = false;
    SetVerticesDirty();
}

void Label::SetFont(FontRef font) {
    _font = std::move(font);
    SetVerticesDirty();
}

void Label::FontSize(int value) {
    _fontSize = std::max(0, value);
    SetVerticesDirty();
}

void Label::AutoSize(bool value) {
    _autoSize = value;
    SetVerticesDirty();
}

void Label::MinSize(int value) {
    _minSize = std::max(0, value);
    SetVerticesDirty();
}

void Label::MaxSize(int value) {
    _maxSize = std::max(0, value);
    SetVerticesDirty();
}

void Label::WordWrap(bool value) {
    _wordWrap = value;
    SetVerticesDirty();
}

void Label::Alignment(ETextAnchor value) {
    _alignment = value;
    SetVerticesDirty();
}

const VisibleText& Label::Visible() const {
    if (!_visibleFresh) {
        StripTags(_text, _visible);
        _visibleFresh = true;
    }
    return _visible;
}

TextSettings Label::Settings(float size) const {
    const Rect rect = GetRectTransform().GetRect();
    TextSettings settings;
    settings.size = size;
    // Without a font, the advance and line spacing keep the defaults of TextSettings.
    if (_font) {
        settings.advanceRatio = _font->AdvanceRatio;
        settings.lineSpacing = _font->LineSpacing;
    }
    settings.wrap = _wordWrap;
    settings.width = rect.width;
    settings.height = rect.height;
    settings.alignment = _alignment;
    return settings;
}

int Label::FittedSize() const {
    if (!_autoSize) return _fontSize;
    // The set font size plays no part here; the fit gets only the minimum and maximum.
    return BestFitSize(Visible(), Settings(0.0f), _minSize, _maxSize);
}

std::string Label::VisibleTextString() const { return ToUtf8(Visible().characters); }

std::size_t Label::LineCount() const {
    if (Visible().characters.empty()) return 0;
    // This overwrites the same line buffer that drawing uses, so its contents hold only until the
    // next layout.
    LayoutLines(Visible(), Settings(static_cast<float>(FittedSize())), _lines);
    return _lines.size();
}

Vector2 Label::PreferredSize() const {
    if (Visible().characters.empty()) return {};
    // Measured at the set size, not the fitted one, even with auto-size on.
    return Ui::PreferredSize(Visible(), Settings(static_cast<float>(_fontSize)));
}

Rect Label::TextBounds() const {
    const Rect rect = GetRectTransform().GetRect();
    return Ui::TextBounds(Visible(), Settings(static_cast<float>(FittedSize())), {rect.x, rect.y});
}

std::optional<std::string> Label::FindLinkAt(const Vector2& localPoint) const {
    const Rect rect = GetRectTransform().GetRect();
    return LinkAt(Visible(), Settings(static_cast<float>(FittedSize())), {rect.x, rect.y}, localPoint);
}

void Label::PopulateMesh(VertexHelper& mesh) {
    const auto& visible = Visible();
    if (visible.characters.empty()) return;
    const auto settings = Settings(static_cast<float>(FittedSize()));
    const Rect rect = GetRectTransform().GetRect();
    LayoutLines(visible, settings, _lines);
    const Rect bounds = Ui::TextBounds(visible, settings, {rect.x, rect.y});
    const float advance = settings.size * settings.advanceRatio;
    const float lineHeight = settings.size * settings.lineSpacing;
    float top = bounds.YMax();
    for (const auto& line : _lines) {
        const int column = static_cast<int>(settings.alignment) % 3;
        // Columns 0, 1 and 2 put none, half or all of the spare width on the left: a line of 120
        // in a width of 200 starts at 0, 40 or 80.
        float x = rect.x + (settings.width - line.width) * 0.5f * static_cast<float>(column);
        // x moves on in the loop header, so a skipped blank still takes up its advance.
        for (std::size_t i = line.begin; i < line.end; ++i, x += advance) {
            const char32_t c = visible.characters[i];
            if (c == ' ' || c == '\t') continue;
            AddQuad(mesh, {x, top - lineHeight, advance, lineHeight}, {0.0f, 0.0f, 1.0f, 1.0f});
        }
        top -= lineHeight;
    }
}

} // namespace Platform::Ui
