#pragma once

// The small graphic steps every item cell view shares: the durability bar, the border's style and
// showing or hiding a part that may be absent.

#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Ui::Inventory::CellViewParts {

using Platform::Engine::Ref;

// A graphic is shown by enabling it; a part given as an object by activating it.
template <typename T>
inline void Show(const Ref<T>& part, bool shown) {
    if (T* graphic = part.Get()) graphic->Enabled(shown);
}
inline void ShowObject(const Ref<Platform::Engine::SceneObject>& part, bool shown) {
    if (Platform::Engine::SceneObject* object = part.Get()) object->SetActive(shown);
}
template <typename T>
inline bool IsShown(const Ref<T>& part) {
    const T* graphic = part.Get();
    return graphic != nullptr && graphic->Enabled();
}
inline bool IsObjectShown(const Ref<Platform::Engine::SceneObject>& part) {
    const Platform::Engine::SceneObject* object = part.Get();
    return object != nullptr && object->ActiveSelf();
}

// Below 0 hides the bar; otherwise the bar shows the fraction, its fill coloured from the gradient.
inline void SetBar(const Ref<Platform::Ui::Slider>& bar, const Ref<Platform::Ui::Image>& fill,
                   const Platform::Tween::Gradient& gradient, float fraction) {
    Platform::Ui::Slider* slider = bar.Get();
    if (slider == nullptr) return;
    if (fraction < 0.0f) {
        slider->Owner().SetActive(false);
        return;
    }
    slider->Owner().SetActive(true);
    slider->SetValueWithoutNotify(fraction);
    if (Platform::Ui::Image* image = fill.Get()) image->SetColor(gradient.Evaluate(fraction));
}

// The durability fraction a cell shows as broken: within 0.01 of nothing left.
inline bool LooksBroken(float fraction) { return std::fabs(fraction) < 0.01f; }

// The border takes the role; its colour follows when the view knows its style (a template laid out
// without a window style keeps the role only).
inline void SetBorder(const Ref<Ui::Styles::UiColoredBehaviour>& border, Ui::Styles::ETextType type) {
    Ui::Styles::UiColoredBehaviour* colored = border.Get();
    if (colored == nullptr) return;
    colored->Type = type;
    if (colored->Style() != nullptr) colored->Set();
}

inline void SetColor(const Ref<Platform::Ui::Image>& image, const Platform::Color& color) {
    if (Platform::Ui::Image* target = image.Get()) target->SetColor(color);
}

inline void SetText(const Ref<Platform::Ui::Label>& label, std::int32_t value) {
    if (Platform::Ui::Label* text = label.Get()) text->Text(std::to_string(value));
}

} // namespace Ui::Inventory::CellViewParts
