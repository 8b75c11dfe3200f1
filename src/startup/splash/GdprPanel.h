#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"

#include <functional>

// The consent step of the splash screen. The step itself (the consent panel) sits above the
// splash, where it reaches the advert and attribution services; the splash only runs it.
namespace Ui::Windows {

// The consent panel's view, part of the cover: shown while the player is asked.
class GdprPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> Accept;
    Platform::Engine::Ref<Platform::Ui::Button> Terms;
    Platform::Engine::Ref<Platform::Ui::Button> Policy;
};

class IGdprPanel {
public:
    virtual ~IGdprPanel() = default;
    // Keeps the view and the continuation that ends the step; called when the splash initializes.
    virtual void Initialize(GdprPanelView* view, std::function<void()> onGdpr) = 0;
    // Runs the step: at once, or once the player has accepted.
    virtual void TryShow() = 0;
};

} // namespace Ui::Windows
