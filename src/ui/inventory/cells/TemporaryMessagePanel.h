#pragma once

// The toast panel of the item windows: it shows the scene's last posted message (its text, colour
// and icon) while the message lasts. The stations, blueprints and drop-box windows list it.

#include "items/entities/cells/TemporaryMessages.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::InventoryUi {

inline constexpr std::string_view TemporaryMessagePanelAddress = "Ui/TemporaryMessagePanel";

class TemporaryMessagePanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What TemporaryMessagePanel keeps.
struct TemporaryMessagePanelNeeds {
    TemporaryMessagePanelPresenter& _presenter;
};

// Mirrors the presenter into its elements: IsShow the visibility of ".Message", Label the text of
// ".Label", Style the colour of ".LabelColor", IconId the icon of ".Icon" and the visibility of
// ".IconContainer". The message fades in and out over a quarter of a second.
class TemporaryMessagePanel final : public Tarvesk::Windows::APanelBuilder,
                                    private Platform::Di::Keeps<TemporaryMessagePanelNeeds> {
public:
    static constexpr float FadeSeconds = 0.25f;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

protected:
    void BindViews(DuderoContext& context) override;

private:
    // The panel's element of that suffix, none before the panel is built or when it has none.
    DuderoEntity* Child(std::string_view suffix) const;

    DuderoContext* _context = nullptr;
    bool _bound = false;
};

// The view as its asset lays it out: "Message" (a fading group) holds "IconContainer" with "Icon",
// and "LabelColor" with "Label".
void BuildTemporaryMessagePanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::InventoryUi
