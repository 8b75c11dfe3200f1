/*
 * Fills and shows the parts of an item icon, skipping a part the layout lacks. The public methods
 * differ in what they switch on: the argument-free ShowAdditive turns on the background too, while
 * the forms with a value turn on the count and the icon's own object. SetCell and SetLabelCell
 * combine these into the two kinds of cell in a list.
 */
#include "ui/hud/shared/IconCountableViewBehaviour.h"

#include "core/text/TimeFormatExtensions.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"

#include <utility>

namespace Ui::Hud {

namespace {

template <typename T>
void ShowObject(const Platform::Engine::Ref<T>& part, bool shown) {
    if (T* live = part.Get()) live->Owner().SetActive(shown);
}

} // namespace

void IconCountableViewBehaviour::Count(std::int32_t value) {
    ShowObject(_count, value >= 0);
    if (Platform::Ui::Label* count = _count.Get())
        count->SetCharArray(Zelk::Extensions::TimeFormatExtensions::ToCharArray(value));
}

const Platform::Ui::SpriteRef& IconCountableViewBehaviour::Image() const {
    const Platform::Ui::Image* image = _image.Get();
    // The method returns a reference, so a missing image needs a member to refer to, not a
    // temporary.
    return image != nullptr ? image->GetSprite() : _none;
}

void IconCountableViewBehaviour::Image(Platform::Ui::SpriteRef sprite) {
    // Tested before the move below, which may leave the sprite null.
    ShowObject(_image, sprite != nullptr);
    if (Platform::Ui::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

void IconCountableViewBehaviour::ShowAdditive() {
    Owner().SetActive(true);
    ShowObject(_background, true);
}

// Shows the count for any value, unlike Count, which hides it below zero.
void IconCountableViewBehaviour::ShowCount(std::string_view prefix, std::int32_t value) {
    Platform::Ui::Label* count = _count.Get();
    if (count == nullptr) return;
    count->Owner().SetActive(true);
    if (prefix.empty())
        count->SetCharArray(Zelk::Extensions::TimeFormatExtensions::ToCharArray(value));
    else
        count->SetCharArray(Zelk::Extensions::TimeFormatExtensions::ToCharArray(prefix, value));
}

void IconCountableViewBehaviour::ShowAdditive(Platform::Ui::SpriteRef sprite, std::int32_t value) {
    Image(std::move(sprite));
    ShowAdditive(value);
}

void IconCountableViewBehaviour::ShowAdditive(std::int32_t value) {
    // A value of 5 is written with the plus prefix; the background is left as it is.
    ShowCount("+", value);
    Owner().SetActive(true);
}

void IconCountableViewBehaviour::ShowLabel(std::string_view text) {
    if (Platform::Ui::Label* label = _label.Get()) {
        label->SetCharArray(text);
        label->Owner().SetActive(true);
    }
    ShowAdditive();
}

void IconCountableViewBehaviour::Show(std::int32_t value) {
    ShowCount({}, value);
    Owner().SetActive(true);
}

void IconCountableViewBehaviour::Hide() {
    // The count's object is not touched. A later Show brings back the icon and its count, but the
    // picture and the label stay off until they are set again.
    Image(nullptr);
    ShowObject(_label, false);
    Owner().SetActive(false);
}

void IconCountableViewBehaviour::SetStars(std::int32_t count) {
    if (Ui::Blueprints::RecipeLevelStarBehaviour* star = _star.Get()) star->SetCount(count);
}

void IconCountableMarkedViewBehaviour::SetMarkAndLevel(bool isMark, std::int32_t level) {
    if (Ecs::Duderos::MarkIconWidget* mark = _mark.Get()) mark->Set(isMark, level);
}

void IconCountableExtensions::SetCell(IconCountableViewBehaviour& icon, bool isAvailable, std::int32_t quantity,
                                      Platform::Ui::SpriteRef sprite) {
    // -1 stands for no count: an unavailable item with quantity 12 shows its picture and no
    // number.
    icon.Count(isAvailable ? quantity : -1);
    icon.Image(std::move(sprite));
    icon.ShowAdditive();
}

void IconCountableExtensions::SetLabelCell(IconCountableViewBehaviour& icon, std::int32_t quantity) {
    icon.Image(nullptr);
    icon.Count(-1);
    // Formatted after Count(-1), which writes to the same shared text buffer; text made before
    // that call could be overwritten before the label took it.
    icon.ShowLabel(Zelk::Extensions::TimeFormatExtensions::ToCharArray("+", quantity));
}

} // namespace Ui::Hud
