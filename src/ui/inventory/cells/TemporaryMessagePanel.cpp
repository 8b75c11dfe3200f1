/*
 * Mirrors the presenter's message into the elements of a toast panel and builds the scene objects
 * that panel is made of. BindViews subscribes once to the presenter's four properties, and each
 * handler looks its element up by name at the moment a value arrives. The names of the child
 * objects built at the end repeat the suffixes the handlers look for, so a rename has to be made
 * in both places.
 */
#include "ui/inventory/cells/TemporaryMessagePanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/properties/Delegate.h"

namespace Ui::InventoryUi {

using Ecs::Duderos::DuderoContextExtensions;
using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

DuderoEntity* TemporaryMessagePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Read before the base call, because the panel has its element afterwards and a first build
    // could no longer be told from a repeat.
    const bool first = UiElement() == nullptr;
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    if (first) {
        // The fade time goes to the message's element as its float, once; later builds leave the
        // value alone.
        if (DuderoEntity* message = Child(".Message")) message->ReplaceFloat(FadeSeconds);
    }
    return element;
}

// Joins the panel's name and the suffix: a panel named "Toast" finds ".Message" as
// "Toast.Message". Inside the class this member hides the Child of TemplateParts, which
// BuildTemporaryMessagePanel uses with an object and a name.
DuderoEntity* TemporaryMessagePanel::Child(std::string_view suffix) const {
    DuderoEntity* panel = UiElement();
    if (_context == nullptr || panel == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_context, panel->name().Value + std::string(suffix));
}

void TemporaryMessagePanel::BindViews(DuderoContext& context) {
    // Stored even on a repeated build, ahead of the _bound check, so the subscriptions made the
    // first time search the latest context.
    _context = &context;
    // The presenter lives as long as the scene's panel; a second build keeps the first subscriptions.
    // The message and its icon box follow changes only: a toast posted while no window showed the
    // panel runs out unseen.
    if (_bound) return;
    _bound = true;
    _presenter.IsShow.Subscribe(Dudero::Delegate<void(const bool&)>::Of(*this,
                                                                        [this](const bool& show) {
                                                                            // The element is looked up on each change instead of
                                                                            // being captured, so a value that arrives while the
                                                                            // element does not exist is dropped.
                                                                            if (DuderoEntity* e = Child(".Message"))
                                                                                e->isVisible(show);
                                                                        }),
                                false);
    // Text and colour pass true where the visibility and the icon pass false, so they are filled
    // in from the current value and not from changes alone.
    _presenter.Label.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(*this,
                                                                              [this](const std::string& text) {
                                                                                  if (DuderoEntity* e = Child(".Label"))
                                                                                      e->ReplaceLabel(text);
                                                                              }),
                               true);
    _presenter.Style.Subscribe(
        Dudero::Delegate<void(const Styles::ETextType&)>::Of(*this,
                                                             [this](const Styles::ETextType& style) {
                                                                 if (DuderoEntity* e = Child(".LabelColor"))
                                                                     e->ReplaceColorId(style);
                                                             }),
        true);
    _presenter.IconId.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(*this,
                                                                               [this](const std::string& icon) {
                                                                                   if (DuderoEntity* e = Child(".Icon"))
                                                                                       e->ReplaceIconId(icon);
                                                                                   // One value drives two elements: an empty icon id is
                                                                                   // still handed to the icon, and it hides the box
                                                                                   // around it as well.
                                                                                   if (DuderoEntity* e =
                                                                                           Child(".IconContainer"))
                                                                                       e->isVisible(!icon.empty());
                                                                               }),
                                false);
}

void BuildTemporaryMessagePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<TemporaryMessagePanelView>(tweens, scheduler);

    SceneObject& message = Child(object, "Message");
    auto& group = message.AddBehaviour<Platform::Ui::CanvasGroup>();
    // The group starts transparent, as the visibility subscription brings no starting value that
    // would hide it.
    group.Alpha(0.0f);
    auto& fade = message.AddBehaviour<Dudero::FadeVisibleWidget>(loop);
    fade.SetGroup(group);
    // Each widget is listed in the view's Elements as it is made; a new widget needs the same
    // entry.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(fade));

    // The icon box and the text both sit under Message, so they fade together with its group.
    SceneObject& iconContainer = Child(message, "IconContainer");
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconContainer.AddBehaviour<Dudero::VisibleWidget>()));
    SceneObject& icon = Child(iconContainer, "Icon");
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    // The picture takes no pointer hits, and neither does the text below, so the toast does not
    // block the controls beneath it.
    image.RaycastTarget(false);
    auto& iconWidget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
    iconWidget.SetIcon(image);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconWidget));

    // The colour and the text are two elements over one text.
    SceneObject& labelColor = Child(message, "LabelColor");
    // The text object is a child of the colour object, and the single Label on it is given to both
    // widgets: one sets its colour, the other its string.
    SceneObject& labelObject = Child(labelColor, "Label");
    auto& label = labelObject.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    auto& color = labelColor.AddBehaviour<Ecs::Duderos::ColorizableTextWidget>();
    color.SetLabel(label);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(color));
    auto& text = labelObject.AddBehaviour<Dudero::TextWidget>();
    text.SetLabel(label);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(text));
}

} // namespace Ui::InventoryUi
