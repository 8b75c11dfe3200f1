#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace Imra::SimpleUi {

// The scene's pointer input module with an off switch: while off it processes nothing, so no
// press, release, click, drag or navigation reaches any element. It may read a replacement source
// of pointer state instead of the device.
class InputModuleBehaviour final : public Platform::Ui::PointerInputModule {
public:
    // The source is a scene setting and may be empty; it is taken on from creation.
    explicit InputModuleBehaviour(const Behaviours::IInput& device,
                                  Platform::Engine::Ref<Platform::Ui::BaseInput> input = {});

    bool IsEnabled() const { return _isEnabled; }
    // Takes effect from the next processing; nothing is sent or cancelled now.
    void IsEnabled(bool value) { _isEnabled = value; }

    void Process(Platform::Ui::EventSystem& system) override;

private:
    void Start();

    bool _isEnabled = true;
    Platform::Engine::Ref<Platform::Ui::BaseInput> _input;
};

} // namespace Imra::SimpleUi
