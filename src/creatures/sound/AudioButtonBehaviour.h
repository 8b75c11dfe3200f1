#pragma once

#include "creatures/keys/Audio/IAudioButtonBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PointerEvents.h"

#include <functional>
#include <utility>

namespace Audio {

// The click sound of an interface button: the clip comes with the object's template; a click on the
// object calls the one callback subscribed, whether or not the button takes it (the callback asks
// IsActive), and the callback goes with the object.
class AudioButtonBehaviour final : public Platform::Engine::ABehaviour,
                                   public IAudioButtonBehaviour,
                                   public Platform::Ui::IPointerClickHandler {
public:
    explicit AudioButtonBehaviour(SoundId clip = SoundId("SimpleBtn")) : _clip(std::move(clip)) {}

    // The button on this object is interactable; an object without one is never active.
    bool IsActive() const override {
        const auto* button = Owner().GetBehaviour<Platform::Ui::Button>();
        return button != nullptr && button->IsInteractable();
    }
    SoundId Clip() const override { return _clip; }
    void Clip(SoundId clip) { _clip = std::move(clip); }
    void Subscribe(std::function<void()> callback) override { _callback = std::move(callback); }

    void OnPointerClick(Platform::Ui::PointerEventData&) override {
        // Copied first: the callback may subscribe another one.
        if (std::function<void()> callback = _callback) callback();
    }

protected:
    void OnDestroy() override { _callback = nullptr; }

private:
    SoundId _clip;
    std::function<void()> _callback;
};

} // namespace Audio
