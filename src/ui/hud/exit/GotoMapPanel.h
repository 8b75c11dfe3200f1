#pragma once

// The map button on the play screen ("Root.Hud.GotoMap.Button"): a press while leaving is allowed
// leaves the location as walking into its exit does, and the button stays selected until the play
// screen shows again, so whoever waits for the press still sees it while the next screen opens.

#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/hints/elements/HintElements.h"

#include <string>

class DuderoContext;
class DuderoEntity;

namespace Ecs::Structures {
class ShowExitStrategy;
}

namespace Ui::Hud {

class GotoMapPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Hints::UiButtonElement> ButtonElement;
};

// What GotoMapPanel keeps.
struct GotoMapPanelNeeds {
    Ecs::Structures::ShowExitStrategy& _strategy;
    ::Shared::SceneContextProvider& _scene;
    ::Shared::MapContextProvider& _map;
    ::Shared::TutorialContextProvider& _tutorial;
};

class GotoMapPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::IDisposable,
                           public Ecs::Duderos::IOnActiveChangedListener,
                           private Platform::Di::Keeps<GotoMapPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~GotoMapPanel() override;

    std::string PanelName() const override { return "GotoMap"; }
    // Once: the panel's element under the parent and the button's under it, selectable exactly
    // while leaving is allowed (the flag the tutorial's leave switch keeps up to date from then on).
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The play screen back: the press that left is over.
    void OnActiveChanged(DuderoEntity& element) override;
    void Dispose() override;

private:
    void OnClicked(DuderoEntity& element);
    GotoMapPanelView& RequiredView() const;

    Platform::Event<>::Token _clickToken = 0;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
};

} // namespace Ui::Hud
