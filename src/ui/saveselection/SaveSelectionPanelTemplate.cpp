// The save selection panel's layout: each card and button on its own object.

#include "ui/saveselection/SaveSelectionPanelTemplate.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

#include <string>

namespace Ui::SaveSelectionUi {

namespace SaveSelectionPanelTemplateParts {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// The label is added to the child's own object, and the caller gets a reference to it to store in
// the card.
Platform::Engine::Ref<Platform::Ui::Label> Text(SceneObject& parent, const std::string& name) {
    return RefTo(ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Label>());
}

// The image and the card's behaviour share one object, and the texts are children of that object
// rather than of the panel, so both cards can use the same four names.
Platform::Engine::Ref<SaveDataUi> Card(SceneObject& parent, const std::string& name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    object.AddBehaviour<Platform::Ui::Image>();
    auto& card = object.AddBehaviour<SaveDataUi>();
    // SaveDataUi skips a label whose reference is empty, so a text left unassigned here would stay
    // blank without any error.
    card.Level = Text(object, "Level");
    card.Coins = Text(object, "Coins");
    card.Date = Text(object, "Date");
    card.Time = Text(object, "Time");
    return RefTo(card);
}

// The image and the button sit on the same object; only the button is handed back, since the view
// needs nothing else to subscribe clicks.
Platform::Engine::Ref<Platform::Ui::Button> Button(SceneObject& parent, const std::string& name) {
    SceneObject& object = ChildRect(parent, name).Owner();
    object.AddBehaviour<Platform::Ui::Image>();
    return RefTo(object.AddBehaviour<Platform::Ui::Button>());
}

} // namespace SaveSelectionPanelTemplateParts

SaveSelectionPanelView& BuildSaveSelectionPanelView(Platform::Engine::SceneObject& object,
                                                    Platform::Tween::TweenManager& tweens,
                                                    Platform::Tasks::MainThreadScheduler& scheduler) {
    using namespace SaveSelectionPanelTemplateParts;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The tweens and the scheduler go to the constructor the view inherits from PanelView. Its
    // Localizations list gets no entries here.
    auto& view = object.AddBehaviour<SaveSelectionPanelView>(tweens, scheduler);
    view.LocalSave = Card(object, "LocalSave");
    view.ServerSave = Card(object, "ServerSave");
    // The panel subscribes to these references and passes over an empty one, so a button not set
    // here would do nothing when clicked.
    view.OverwriteButton = Button(object, "OverwriteButton");
    view.RestoreButton = Button(object, "RestoreButton");
    return view;
}

void RegisterSaveSelectionPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda holds the tween manager and the scheduler by reference and runs when the template
    // is built, not now: both must outlive the registration.
    assets.RegisterTemplate(std::string(SaveSelectionPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildSaveSelectionPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::SaveSelectionUi
