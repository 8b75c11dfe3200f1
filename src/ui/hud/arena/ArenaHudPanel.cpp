/*
 * Shows the arena banner by passing presenter values to named child elements.
 * BuildArenaHudPanelView makes the scene object with its children and widgets, while BindViews
 * subscribes to the presenter and remembers the panel's name and context. From then on each change
 * finds its child through Child and replaces one component on it. Activate fires the active state
 * again, also when an already built panel is asked for a second time.
 */
#include "ui/hud/arena/ArenaHudPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"

namespace Ui::Arena {

using Ecs::Duderos::DuderoContextExtensions;

// Virtual calls made from a base destructor no longer reach this class's overrides, so disposal
// runs here, while Icon, Caption and Description still exist.
ArenaHudPanelPresenter::~ArenaHudPanelPresenter() { Dispose(); }

void ArenaHudPanelPresenter::OnDispose() {
    Icon.Dispose();
    Caption.Dispose();
    Description.Dispose();
}

ArenaHudPanel::~ArenaHudPanel() { Dispose(); }

DuderoEntity* ArenaHudPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A panel that already has its element is not built twice: the existing element is returned
    // after its active state is sent out again.
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

DuderoEntity* ArenaHudPanel::Child(std::string_view name) const {
    // Before BindViews there is no name or context, and after disposal the panel must not touch
    // elements. The null result makes the subscribed handlers skip their write.
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    // The suffix brings its own dot: for a panel named "P", ".Caption" looks up "P.Caption".
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(name));
}

void ArenaHudPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[ArenaHudPanel] Views bound before the panel's element exists");
    // Name and context are stored before the subscriptions below, because Child finds nothing
    // without them and a value arriving earlier would be dropped.
    _name = panel->name().Value;
    _dudero = &context;
    using Dudero::Delegate;
    // The handlers look their child up on every change instead of keeping a pointer, so a missing
    // child costs only that update.
    _presenter.Icon.Subscribe(Delegate<void(const std::string&)>::Of(_presenter.Icon,
                                                                     [this](const std::string& value) {
                                                                         if (DuderoEntity* e = Child(".Image"))
                                                                             e->ReplaceIconId(value);
                                                                     }),
                              false);
    _presenter.Caption.Subscribe(Delegate<void(const std::string&)>::Of(_presenter.Caption,
                                                                        [this](const std::string& value) {
                                                                            if (DuderoEntity* e = Child(".Caption"))
                                                                                e->ReplaceLocalizationKey(value);
                                                                        }),
                                 false);
    // Unlike the caption, which is handed over as a localization key, this value goes in as a
    // plain string.
    _presenter.Description.Subscribe(Delegate<void(const std::string&)>::Of(_presenter.Description,
                                                                            [this](const std::string& value) {
                                                                                if (DuderoEntity* e =
                                                                                        Child(".Description"))
                                                                                    e->ReplaceString(value);
                                                                            }),
                                     false);
    // The active state is written to the ".Container" child, not to the panel's own element.
    _presenter.IsActive->Subscribe(Delegate<void(const bool&)>::Of(_presenter,
                                                                   [this](bool value) {
                                                                       if (DuderoEntity* e = Child(".Container"))
                                                                           e->isVisible(value);
                                                                   }),
                                   false);
}

void ArenaHudPanel::Activate() { _presenter.IsActive->Fire(); }

// The four child names used here are those BindViews looks up with a leading dot, so a name must
// be changed in both places.
void BuildArenaHudPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ArenaHudPanelView>(tweens, scheduler);
    // Lists each widget in the view's Elements and returns the same reference, so creating and
    // listing fit in one expression. A widget added without this helper would not be in that list.
    const auto widget = [&view, &object](auto& made) -> decltype(made)& {
        view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(made));
        return made;
    };
    const auto child = [&object](const char* name) -> Platform::Engine::SceneObject& {
        return Platform::Ui::TemplateParts::ChildRect(object, name).Owner();
    };
    // The banner only tells: touches go through it to the stick and the buttons below.
    const auto untouchable = [](auto& graphic) -> decltype(graphic)& {
        graphic.RaycastTarget(false);
        return graphic;
    };
    // The widget and the graphic it drives sit on the same child object: the widget is added
    // first, then the image is added to its owner and handed to it.
    auto& image = widget(child("Image").AddBehaviour<Ecs::Duderos::IconWidget>());
    image.SetIcon(untouchable(image.Owner().AddBehaviour<Platform::Ui::Image>()));
    auto& caption = widget(child("Caption").AddBehaviour<Ecs::Duderos::LocalizedWidget>());
    caption.SetLabel(untouchable(caption.Owner().AddBehaviour<Platform::Ui::Label>()));
    auto& description = widget(child("Description").AddBehaviour<Dudero::StringLabelWidget>());
    description.SetLabel(untouchable(description.Owner().AddBehaviour<Platform::Ui::Label>()));
    // This child has no graphic, only the widget for visibility, so there is no raycast target to
    // switch off.
    widget(child("Container").AddBehaviour<Dudero::VisibleWidget>());
}

} // namespace Ui::Arena
