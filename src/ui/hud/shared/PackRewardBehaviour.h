#pragma once

// One day of the daily drop calendar: its picture, its caption and whether it was claimed. Its
// parts are set by the view that holds it; any may be missing.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string_view>
#include <utility>

namespace Ui::Hud {

class PackRewardBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    // Shown on a claimed day.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Claimed;
    // The day caption's holder, shown on a day not claimed yet.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Day;

    void SetIcon(Platform::Ui::SpriteRef sprite) {
        if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(std::move(sprite));
    }
    void SetLabel(std::string_view text) {
        if (Platform::Ui::Label* label = Label.Get()) label->SetCharArray(text);
    }
    void SetClaimed(bool claimed) {
        if (Platform::Engine::SceneObject* mark = Claimed.Get()) mark->SetActive(claimed);
        if (Platform::Engine::SceneObject* day = Day.Get()) day->SetActive(!claimed);
    }
};

} // namespace Ui::Hud
