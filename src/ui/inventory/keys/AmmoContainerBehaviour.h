#pragma once

// The character panel's ammunition box: the rounds in the clip and in total, each red at 0 and grey
// otherwise, beside the ammunition's picture. Numbers go through the shared character buffer, so a
// redraw allocates nothing once the labels have grown.

#include "core/text/StringFast.h"
#include "core/text/TimeFormatExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstdint>

namespace Ui::Organizers {

class AmmoContainerBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> _inClipLabel;
    Platform::Engine::Ref<Platform::Ui::Label> _totalLabel;
    Platform::Engine::Ref<Platform::Ui::Image> _itemIcon;
    Platform::Engine::Ref<Platform::Ui::Image> _placeholderIcon;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _inClipColor;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _totalColor;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _ammoLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _ammoContainer;

    static Ui::Styles::ETextType ColorOf(std::int32_t count) {
        return count == 0 ? Ui::Styles::ETextType::Red : Ui::Styles::ETextType::GrayB7B7B7;
    }

    // Shows the block with both counts. An ammunition without a picture shows the placeholder in
    // place of an empty image.
    void Refresh(const Platform::Ui::SpriteRef& icon, std::int32_t inClip, std::int32_t total) {
        if (Ui::Styles::UiColoredBehaviour* color = _inClipColor.Get()) color->Set(ColorOf(inClip));
        if (Ui::Styles::UiColoredBehaviour* color = _totalColor.Get()) color->Set(ColorOf(total));
        Write(_inClipLabel, inClip);
        Write(_totalLabel, total);
        SetActive(_ammoContainer, true);
        SetActive(_ammoLabel, false);
        if (Platform::Ui::Image* image = _itemIcon.Get()) {
            image->SetSprite(icon);
            image->Owner().SetActive(icon != nullptr);
        }
        if (Platform::Ui::Image* placeholder = _placeholderIcon.Get()) placeholder->Owner().SetActive(icon == nullptr);
    }

    void Clear() {
        SetActive(_ammoContainer, false);
        SetActive(_ammoLabel, true);
        if (Platform::Ui::Image* image = _itemIcon.Get()) image->Owner().SetActive(false);
        if (Platform::Ui::Image* placeholder = _placeholderIcon.Get()) placeholder->Owner().SetActive(true);
    }

private:
    static void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::int32_t value) {
        if (Platform::Ui::Label* text = label.Get())
            text->SetCharArray(
                Zelk::Extensions::TimeFormatExtensions::Builder().Clear().Append(value).ToCharArrayAndClear());
    }
    static void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
        if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
    }
};

} // namespace Ui::Organizers
