#pragma once

// The general item icon with a count that rewards, deal buttons, storage entries and result
// screens reuse: a picture, a count, a label, a background, a checkmark and recipe stars. Counts
// and their "+" forms go through the shared text buffer, so rewriting them allocates nothing.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/AUiElementBehaviour.h"

#include <cstdint>
#include <string_view>

namespace Ecs::Duderos {
class MarkIconWidget;
}
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}

namespace Ui::Hud {

class IconCountableViewBehaviour : public Dudero::AUiElementBehaviour {
public:
    using ImageRef = Platform::Engine::Ref<Platform::Ui::Image>;
    using LabelRef = Platform::Engine::Ref<Platform::Ui::Label>;

    // Scene assets set the parts; any of them may be missing from a layout.
    void SetParts(ImageRef image, LabelRef count, LabelRef label) {
        _image = std::move(image);
        _count = std::move(count);
        _label = std::move(label);
    }
    void SetStar(Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> star) { _star = std::move(star); }

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Cell; }

    // Shown from 0 up, hidden when negative; the text is the value either way.
    void Count(std::int32_t value);
    const Platform::Ui::SpriteRef& Image() const;
    // The picture's object shows only with a picture.
    void Image(Platform::Ui::SpriteRef sprite);
    const ImageRef& Background() const { return _background; }
    void Background(ImageRef background) { _background = std::move(background); }
    const ImageRef& Checkmark() const { return _checkmark; }
    void Checkmark(ImageRef checkmark) { _checkmark = std::move(checkmark); }

    // Its own object and the background.
    void ShowAdditive();
    // The picture, "+" and the value as the count, and its own object.
    void ShowAdditive(Platform::Ui::SpriteRef sprite, std::int32_t value);
    void ShowAdditive(std::int32_t value);
    // The label with the text, then ShowAdditive().
    void ShowLabel(std::string_view text);
    // The plain value as the count, and its own object.
    void Show(std::int32_t value);
    // No picture, no label, its own object hidden.
    void Hide();
    void SetStars(std::int32_t count);

private:
    void ShowCount(std::string_view prefix, std::int32_t value);

    ImageRef _image;
    LabelRef _count;
    LabelRef _label;
    ImageRef _background;
    ImageRef _checkmark;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> _star;
    Platform::Ui::SpriteRef _none;
};

// The same icon with a corner mark that also shows a level multiplier.
class IconCountableMarkedViewBehaviour final : public IconCountableViewBehaviour {
public:
    void SetMark(Platform::Engine::Ref<Ecs::Duderos::MarkIconWidget> mark) { _mark = std::move(mark); }
    // The mark shows for a mark or for a level above 1, the level as its multiplier.
    void SetMarkAndLevel(bool isMark, std::int32_t level);

private:
    Platform::Engine::Ref<Ecs::Duderos::MarkIconWidget> _mark;
};

struct IconCountableExtensions final {
    IconCountableExtensions() = delete;

    // An item: its picture, and its quantity as the count when available.
    static void SetCell(IconCountableViewBehaviour& icon, bool isAvailable, std::int32_t quantity,
                        Platform::Ui::SpriteRef sprite);
    // The cell standing for the items that did not fit: "+" and their number, no picture.
    static void SetLabelCell(IconCountableViewBehaviour& icon, std::int32_t quantity);
};

} // namespace Ui::Hud
