/*
 * Builds the level-up panel's object tree and fills the view's references to it. The builder adds
 * the view, then the level label, the two buttons and the row of icons, storing a reference to
 * each part. Registration wraps the builder in a template under the panel's address, so the tree
 * is made when the template is applied to an object.
 */
#include "ui/hud/levelup/LevelUpPanelTemplate.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/hud/levelup/LevelUpWindow.h"

#include <string>

namespace Ui::Hud {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// A graphic that only shows: touches pass through it.
template <typename TGraphic>
TGraphic& Shown(SceneObject& object) {
    auto& graphic = object.AddBehaviour<TGraphic>();
    graphic.RaycastTarget(false);
    return graphic;
}

// Builds one icon of the row and returns a reference for the view's list. The index counts from
// zero and the names from one: index 0 makes "Icon1", index 5 makes "Icon6".
Platform::Engine::Ref<IconCountableViewBehaviour> Icon(SceneObject& row, std::size_t index) {
    SceneObject& object = Child(row, "Icon" + std::to_string(index + 1));
    auto& icon = object.AddBehaviour<IconCountableViewBehaviour>();
    auto& image = Shown<Platform::Ui::Image>(Child(object, "Image"));
    auto& count = Shown<Platform::Ui::Label>(Child(object, "Count"));
    auto& background = Shown<Platform::Ui::Image>(Child(object, "Background"));
    // The third part is left as an empty reference; the background is handed over by its own call.
    icon.SetParts(RefTo(image), RefTo(count), {});
    icon.Background(RefTo(background));
    // Empty until the first show fills the row.
    object.SetActive(false);
    return RefTo(icon);
}

} // namespace

LevelUpPanelView& BuildLevelUpPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                    Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<LevelUpPanelView>(tweens, scheduler);
    view.Level = RefTo(Shown<Platform::Ui::Label>(Child(object, "Level")));
    SceneObject& ok = Child(object, "OkButton");
    auto& okButton = ok.AddBehaviour<Platform::Ui::Button>();
    // The OK object carries both the button and the widget wrapped around it, and the view keeps a
    // reference to each. The close button below gets no widget, so the view holds it only as a
    // plain button.
    auto& okWidget = ok.AddBehaviour<Dudero::ButtonWidget>();
    okWidget.SetButton(okButton);
    view.OkButton = RefTo(okButton);
    view.OkButtonElement = RefTo<Dudero::AUiElementBehaviour>(okWidget);
    view.CloseButton = RefTo(Child(object, "CloseButton").AddBehaviour<Platform::Ui::Button>());
    SceneObject& row = Child(object, "Icons");
    // The icons are appended in index order, so Icons[i] is the child named "Icon" plus i + 1.
    for (std::size_t i = 0; i < LevelUpPanelIconCount; ++i) view.Icons.push_back(Icon(row, i));
    return view;
}

void RegisterLevelUpPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    // The two services are captured by reference and used at each build, so they must live as long
    // as the template can be applied.
    assets.RegisterTemplate(std::string(LevelUpPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildLevelUpPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Hud
