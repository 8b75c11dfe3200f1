#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextMetrics.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {

using FontRef = std::shared_ptr<const Font>;

enum class EFontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A rich-text label. The text is kept as set, tags and all; what is measured and drawn is the
// text without its tags, one quad per visible character.
class Label final : public AGraphic {
public:
    const std::string& Text() const { return _text; }
    void Text(std::string value);
    // The same from characters copied at once into the text's own buffer, so a label rewritten
    // every frame with short texts allocates nothing once its buffer has grown.
    void SetCharArray(std::string_view characters);
    const FontRef& GetFont() const { return _font; }
    void SetFont(FontRef font);
    // The size set; with auto-size on, the drawn size is FittedSize.
    int FontSize() const { return _fontSize; }
    void FontSize(int value);
    bool AutoSize() const { return _autoSize; }
    void AutoSize(bool value);
    int MinSize() const { return _minSize; }
    void MinSize(int value);
    int MaxSize() const { return _maxSize; }
    void MaxSize(int value);
    EFontStyle FontStyle() const { return _fontStyle; }
    void FontStyle(EFontStyle value) { _fontStyle = value; }
    bool WordWrap() const { return _wordWrap; }
    void WordWrap(bool value);
    ETextAnchor Alignment() const { return _alignment; }
    void Alignment(ETextAnchor value);

    // The whole size the text is drawn at.
    int FittedSize() const;
    // The text without tags, as drawn.
    std::string VisibleTextString() const;
    std::size_t LineCount() const;
    Vector2 PreferredSize() const override;
    // The area the drawn lines cover, in the label's local space.
    Rect TextBounds() const;
    // The id of the link under a point of the label's local space.
    std::optional<std::string> FindLinkAt(const Vector2& localPoint) const;

protected:
    void PopulateMesh(VertexHelper& mesh) override;

private:
    TextSettings Settings(float size) const;
    const VisibleText& Visible() const;

    std::string _text;
    FontRef _font;
    int _fontSize = 14;
    bool _autoSize = false;
    int _minSize = 10;
    int _maxSize = 40;
    EFontStyle _fontStyle = EFontStyle::Normal;
    bool _wordWrap = true;
    ETextAnchor _alignment = ETextAnchor::UpperLeft;
    // The visible text and the drawn lines are rebuilt in place, so their storage stays with the
    // label from one text to the next.
    mutable VisibleText _visible;
    mutable bool _visibleFresh = false;
    mutable std::vector<TextLine> _lines;
};

} // namespace Platform::Ui
