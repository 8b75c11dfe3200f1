#include "ui/hud/screens/ScreenPanelTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MovieModePanel.h"

#include <string>

namespace Ui::Hud {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::RefTo;

Platform::Ui::RectTransform& Child(SceneObject& parent, const char* name) {
    return parent.CreateChild(name).AddBehaviour<Platform::Ui::RectTransform>();
}

// The upper bar ("Up") and the lower bar ("Down").
void BuildMovieModePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<MovieModePanelView>(tweens, scheduler);
    view._up = RefTo(Child(object, "Up"));
    view._down = RefTo(Child(object, "Down"));
}

// The group that fades over the whole screen, and the localized text ("Text") over the black; the
// panel's object builders give the text its writer.
void BuildBlackFadePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BlackFadePanelView>(tweens, scheduler);
    view.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
    SceneObject& text = Child(object, "Text").Owner();
    text.AddBehaviour<Platform::Ui::Label>();
    view.Text = RefTo(text.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
}

} // namespace

void RegisterScreenPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(MovieModePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildMovieModePanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(BlackFadePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildBlackFadePanel(object, tweens, scheduler);
    });
    // A plain view: the panel has no parts of its own yet.
    assets.RegisterTemplate(std::string(PlayerCharacteristicPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.AddBehaviour<Ui::UiElementsView>(tweens, scheduler);
    });
}

} // namespace Ui::Hud
