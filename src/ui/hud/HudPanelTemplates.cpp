/*
 * Builds the play screen's panels in code: a builder receives an empty scene object, adds a
 * rectangle and a view behaviour, then hangs named children on it and hands the view references to
 * them. The small helpers at the top make the recurring children; those that make widgets also
 * push them into the view's Elements, through which the panel writes to them by name. Child names
 * are therefore a contract with the panel code, and renaming one here means renaming it there.
 * RegisterHudPanels runs first and only stores callbacks by address; a builder runs later, when
 * the asset system calls its callback with an object. The tween manager, scheduler and frame loop
 * are shared by the views and passed by reference throughout.
 */
#include "ui/hud/HudPanelTemplates.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/keys/EHudOrganizerButton.h"
#include "ui/hud/levelup/LevelUpPanelTemplate.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/paid/HudPaidButtonsPanelTemplate.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/BloodPanel.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/hud/panels/EquipmentsStatusPanel.h"
#include "ui/hud/panels/ExperiencePanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/OpenPetPanel.h"
#include "ui/hud/panels/PausePanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/panels/QuickUsePanel.h"
#include "ui/hud/radar/RadarPanel.h"
#include "ui/hud/timeofday/TimeOfDayPanel.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "ui/hud/turret/TurretHud.h"
#include "ui/hud/version/VersionPanel.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "ui/hud/world/ActionIconAnimatorBehaviour.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"
#include "ui/hud/world/WorldIconsPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Hud {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// A child whose element holds what the panel writes; the view draws nothing of it.
void Holder(Ui::UiElementsView& view, SceneObject& parent, std::string_view name) {
    // The reference is taken as the common base type, so that one Elements list can hold visible,
    // button, text and icon widgets side by side.
    view.Elements.push_back(
        RefTo<Dudero::AUiElementBehaviour>(Child(parent, name).AddBehaviour<Dudero::VisibleWidget>()));
}

// Makes a tappable child: the engine button and the widget that wraps it sit on the same object,
// and only the widget goes into Elements. It adds no picture of its own.
void Button(Ui::UiElementsView& view, SceneObject& parent, std::string_view name) {
    SceneObject& part = Child(parent, name);
    auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
    // The widget is handed its button explicitly, so a ButtonWidget added without this call has no
    // button set by this code.
    widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

// A graphic that only shows: touches pass through it to what lies below (the joystick, say).
template <typename TGraphic>
TGraphic& Shown(SceneObject& object) {
    auto& graphic = object.AddBehaviour<TGraphic>();
    // Without this a label or picture lying over a button or the joystick would take the press
    // meant for it. Graphics that must receive touches are added with AddBehaviour directly
    // instead of through here.
    graphic.RaycastTarget(false);
    return graphic;
}

// A text child showing its element's label.
void Text(Ui::UiElementsView& view, SceneObject& parent, std::string_view name) {
    SceneObject& part = Child(parent, name);
    auto& widget = part.AddBehaviour<Dudero::TextWidget>();
    // The label comes from Shown, so a text drawn over a button does not block the tap.
    widget.SetLabel(Shown<Platform::Ui::Label>(part));
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

// A text child showing its element's string.
void StringText(Ui::UiElementsView& view, SceneObject& parent, std::string_view name) {
    SceneObject& part = Child(parent, name);
    // Differs from Text only in the widget type: StringLabelWidget takes a string element,
    // TextWidget a label element. The choice has to match the kind of element the panel writes
    // under this name.
    auto& widget = part.AddBehaviour<Dudero::StringLabelWidget>();
    widget.SetLabel(Shown<Platform::Ui::Label>(part));
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
}

// The rectangle a movable panel's places move.
template <typename TView>
void Container(TView& view, SceneObject& object) {
    // A template, because the view types share no base here that declares Container; a view with a
    // field of that name which takes a rectangle reference will do. The callers below hang their
    // other children on the panel object itself, beside this child and not under it.
    SceneObject& container = object.CreateChild("Container");
    view.Container = RefTo(container.AddBehaviour<Platform::Ui::RectTransform>());
}

// Makes one need's icon and returns a reference for the view to keep in a named field; unlike the
// helpers above it does not touch Elements. The picture sits on the icon's own object and the
// number on its "Value" child.
Platform::Engine::Ref<Behaviours::StatusIconViewBehaviour> StatusIcon(SceneObject& parent, std::string_view name) {
    SceneObject& object = Child(parent, name);
    auto& icon = object.AddBehaviour<Behaviours::StatusIconViewBehaviour>();
    SceneObject& value = Child(object, "Value");
    // The first part is deliberately passed as an empty reference. The two Shown calls may run in
    // either order, which does no harm because they work on different objects.
    icon.SetParts({}, RefTo(Shown<Platform::Ui::Label>(value)), RefTo(Shown<Platform::Ui::Image>(object)));
    return RefTo(icon);
}

} // namespace

// Puts the bar in as a plain holder, since the panel writes its value and nothing here draws it,
// and the two numbers as string texts. The view is returned for direct callers; the registered
// callback ignores it.
HealthBarPanelView& BuildHealthBarPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                        Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<HealthBarPanelView>(tweens, scheduler);
    Container(view, object);
    Holder(view, object, "HealthProgress");
    StringText(view, object, "HealthMaximum");
    StringText(view, object, "HealthCurrent");
    return view;
}

// The name uses a label element through Text, where the health numbers use StringText. The name's
// label lets touches through, so it cannot steal a tap from the rename button.
PlayerNamePanelView& BuildPlayerNamePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PlayerNamePanelView>(tweens, scheduler);
    Container(view, object);
    Button(view, object, "ChangeNameButton");
    Text(view, object, "PlayerName");
    return view;
}

// This panel gets no Container, so its view has no rectangle to move. Both arrow parts are
// holders: the panel writes them separately, and they draw nothing by themselves.
PowerBarPanelView& BuildPowerBarPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PowerBarPanelView>(tweens, scheduler);
    Text(view, object, "Power");
    Holder(view, object, "UpgradeArrow");
    Holder(view, object, "ArrowScale");
    Button(view, object, "OpenPowerWindowButton");
    return view;
}

// Fills no Elements list: the view gets references to three bare objects, and the icons are placed
// under them.
Radar::RadarPanelView& BuildRadarPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                       Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<Radar::RadarPanelView>(tweens, scheduler);
    // Returns a reference to the object and not to its rectangle, because the view's fields hold
    // scene objects. It captures the panel by reference, which is fine as it is only called within
    // this builder.
    const auto layer = [&object](std::string_view name) {
        SceneObject& container = object.CreateChild(std::string(name));
        container.AddBehaviour<Platform::Ui::RectTransform>();
        return container.GetRef();
    };
    // The order of these three statements is the order in which the children are created, and so
    // the back-to-front order of the layers. Swapping them would put the foreground icons under
    // the others.
    view.Background = layer("Background");
    view.Container = layer("Container");
    view.Foreground = layer("Foreground");
    return view;
}

// The quick-use button: the tap with the count, the item's picture and frame, and the placeholder.
void BuildQuickUsePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                        Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<QuickUsePanelView>(tweens, scheduler);
    Container(view, object);
    // The button comes before the picture and frame. The picture is made with Shown, so a tap on
    // it still reaches this button.
    Button(view, object, "UseButton");
    SceneObject& icon = Child(object, "ItemIcon");
    // There is no helper for icons, so the steps are written out: add the widget, give it a
    // picture that ignores touches, and push it into Elements. The experience and pet panels
    // repeat the same steps.
    auto& iconWidget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
    iconWidget.SetIcon(Shown<Platform::Ui::Image>(icon));
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconWidget));
    Holder(view, object, "CounterFrame");
    Holder(view, object, "PlaceholderIcon");
}

// The level with its bar and button, the level's reward icons with the overflow count, the next
// level's preview and the level-up marker.
void BuildExperiencePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ExperiencePanelView>(tweens, scheduler);
    Button(view, object, "LevelUpButton");
    Holder(view, object, "ExperienceBar");
    StringText(view, object, "LevelLabel");
    // One icon per reward place, named by its index from zero: i = 0 gives "Image.0", and a count
    // of 5 ends at "Image.4". The count comes from the panel's own constant, so the template makes
    // as many places as that constant names.
    for (std::int32_t i = 0; i < ExperiencePanel::ImageCount; ++i) {
        SceneObject& icon = Child(object, "Image." + std::to_string(i));
        auto& iconWidget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
        iconWidget.SetIcon(Shown<Platform::Ui::Image>(icon));
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconWidget));
    }
    // Shows how many rewards did not fit into the image places above.
    StringText(view, object, "OverflowCount");
    Holder(view, object, "LevelUpHelpContainer");
    Holder(view, object, "LevelUpVisible");
}

// Makes one holder per equipment slot and gives the view the colours to tint them with. The slots
// are not listed here but taken from the presenter.
void BuildEquipmentsStatusPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<EquipmentsStatusPanelView>(tweens, scheduler);
    // Each key pairs a colour, as red, green, blue and alpha, with a position: pure red at 0 and
    // pure green at 1. The second list is left empty. The need icons in BuildGraphicStatusPanel
    // use the same gradient, so change both if they should go on looking alike.
    view.Amount = Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
    // Using the presenter's own keys as child names keeps the two in step: a slot added there gets
    // its marker here without further change.
    for (const std::string& key : EquipmentsStatusPanelPresenter::SlotKeys()) Holder(view, object, key);
}

// This view works through a canvas group and not through Elements. The picture's reference is not
// kept, because the group on the panel object covers its children and so fades the picture with
// it.
void BuildBloodPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BloodPanelView>(tweens, scheduler, loop);
    view.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
    // The curve falls from 1 at its start to 0 at its end, so the overlay begins at full strength
    // and eases away.
    view.Curve(Platform::Tween::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f));
    view.Duration(0.5f);
    // Touches pass through the overlay to the controls.
    Shown<Platform::Ui::Image>(Child(object, "Blood"));
}

// Only the empty row is built here. The icons are separate objects, laid out by BuildAuraIconView,
// so this view starts with no elements.
void BuildAuraPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                    Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<AuraPanelView>(tweens, scheduler);
    Container(view, object);
}

// Takes no scheduler, unlike the panels, because its view only needs the tweens. The button is on
// the icon's own object, with the two pictures as children that let touches through.
void BuildAuraIconView(SceneObject& object, Platform::Tween::TweenManager& tweens) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<AuraIconView>(tweens);
    view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view._background = RefTo(Shown<Platform::Ui::Image>(Child(object, "Background")));
    view._icon = RefTo(Shown<Platform::Ui::Image>(Child(object, "Icon")));
    // The icon starts switched off, so it stays hidden until something calls SetActive(true) on
    // it. This comes last, after the parts are in place.
    object.SetActive(false);
}

void BuildOpenPetPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<OpenPetPanelView>(tweens, scheduler);
    Container(view, object);
    Button(view, object, "PetButton");
    SceneObject& icon = Child(object, "PetIcon");
    auto& iconWidget = icon.AddBehaviour<Ecs::Duderos::IconWidget>();
    // The picture ignores touches, so a tap on the pet's image goes to "PetButton", which was
    // added before it.
    iconWidget.SetIcon(Shown<Platform::Ui::Image>(icon));
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(iconWidget));
}

// The view receives no references to the children: the overlay shows or hides as a whole with the
// panel object.
void BuildPausePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                     Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    object.AddBehaviour<PausePanelView>(tweens, scheduler);
    // Added directly and not through Shown, so the shade's RaycastTarget is not turned off as it
    // is for the display-only pictures of the other panels. Using Shown here would let touches
    // through to the controls under the pause.
    Child(object, "Shade").AddBehaviour<Platform::Ui::Image>();
    Child(object, "Caption").AddBehaviour<Platform::Ui::Label>().Text("Ui.Pause.Caption");
    // Without this the pause overlay would cover the screen as soon as the panel is made.
    object.SetActive(false);
}

// One button and three holders. The holders carry separate states that the panel writes by name,
// so "Empty" and "IconVisible" can be set independently of whether the weapon can be changed.
void BuildChangeWeaponButtonPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ChangeWeaponButtonPanelView>(tweens, scheduler);
    Button(view, object, "ActionButton");
    Holder(view, object, "CanChange");
    Holder(view, object, "IconVisible");
    Holder(view, object, "Empty");
}

GraphicStatusPanelView& BuildGraphicStatusPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The tweens and scheduler go to a plain elements view, because GraphicStatusPanelView is a
    // second behaviour on the same object and takes neither. Nothing is pushed into the elements
    // view here.
    object.AddBehaviour<Ui::UiElementsView>(tweens, scheduler);
    auto& view = object.AddBehaviour<GraphicStatusPanelView>();
    view.Amount = Platform::Tween::Gradient({{{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
    Container(view, object);
    // Each need is bound to its own field, so a new need takes a new field in the view as well as
    // a line here.
    view.HungerViewBehaviour = StatusIcon(object, "Hunger");
    view.ThirstViewBehaviour = StatusIcon(object, "Thirst");
    view.ImmunityViewBehaviour = StatusIcon(object, "Immunity");
    view.PsycheViewBehaviour = StatusIcon(object, "Psyche");
    return view;
}

// Makes a button and a mark for each organizer kind by walking the enum's numeric values, so the
// panel follows the enum without a list of its own.
OrganizerHudPanelView& BuildOrganizerHudPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    using Ecs::Shared::EHudOrganizerButton;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<OrganizerHudPanelView>(tweens, scheduler);
    // The walk includes both ends and steps by one. It relies on Inventory being the lowest kind,
    // Building the highest, and the values between them having no gaps. A kind added after
    // Building gets no button until this bound is moved.
    for (auto kind = static_cast<std::int32_t>(EHudOrganizerButton::Inventory);
         kind <= static_cast<std::int32_t>(EHudOrganizerButton::Building); ++kind) {
        // The name is kept as a string because the mark's name is built from it: a kind named "X"
        // gets the button "X" and the holder "XMark".
        const std::string name = ToString(static_cast<EHudOrganizerButton>(kind));
        Button(view, object, name);
        Holder(view, object, name + "Mark");
    }
    return view;
}

// Builds the children from the two name lists in the header, so adding a name there adds the
// child. The buttons come first, then the readouts, which are the same visible widgets that Holder
// makes.
void BuildActionsHudPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ActionsHudPanelView>(tweens, scheduler);
    for (std::string_view name : ActionsHudPanelButtons) {
        SceneObject& part = Child(object, name);
        // The attack button is picked out by its text. If it is renamed in ActionsHudPanelButtons
        // but not here, it falls through to the ordinary branch and reports clicks only, which
        // breaks holding to attack.
        if (name == "AttackButton") {
            // Held to attack: press, release and leaving all count.
            view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(part.AddBehaviour<Dudero::DragAndDropWidget>()));
            // Skips the click button below, so the attack child carries the drag widget alone.
            continue;
        }
        // The same parts as the Button helper makes, written out because the child was already
        // fetched above.
        auto& widget = part.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(part.AddBehaviour<Platform::Ui::Button>());
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    }
    for (std::string_view name : ActionsHudPanelReadouts) {
        SceneObject& part = Child(object, name);
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(part.AddBehaviour<Dudero::VisibleWidget>()));
    }
}

// Splits the joystick into a base, which has the touch area and the group, and a knob under it,
// which has the moving rectangle and the picture. The panel's view keeps only the joystick
// behaviour, and that behaviour holds the parts.
void BuildMoveJoystickPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                            Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<MoveJoystickPanelView>(tweens, scheduler);
    SceneObject& base = object.CreateChild("Joystick");
    auto& rect = base.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = base.AddBehaviour<Platform::Ui::CanvasGroup>();
    // The touch area takes the presses itself: the stick's picture is hidden while the tutorial's
    // finger shows the stick, and a press must still reach the joystick then.
    base.AddBehaviour<Platform::Ui::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    SceneObject& knob = base.CreateChild("Stick");
    auto& stick = knob.AddBehaviour<Platform::Ui::RectTransform>();
    auto& image = knob.AddBehaviour<Platform::Ui::Image>();
    // The parts are collected first and passed to the constructor together, so the joystick has
    // its references from the start. A field not set here keeps whatever Fields gives it by
    // default.
    Ui::Controls::TouchAnchoredJoystickPanelView::Fields fields;
    fields.TouchObject = RefTo(group);
    fields.Stick = RefTo(stick);
    fields.StickImage = RefTo(image);
    fields.TouchTransform = RefTo(rect);
    // The joystick behaviour sits on the base, the object that receives the presses, and not on
    // the knob. The fields are moved in and must not be used after this line.
    view.Joystick = RefTo(base.AddBehaviour<Ui::Controls::TouchAnchoredJoystickPanelView>(std::move(fields)));
}

// The free screen area under every other panel: a drag on it turns the camera.
void BuildTapToGoPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // Pins the rectangle's lower corner to the parent's (0, 0) and its upper corner to the
    // parent's (1, 1), so it follows the parent's size on any screen.
    const auto stretch = [](Platform::Ui::RectTransform& rect) {
        rect.AnchorMin({0.0f, 0.0f});
        rect.AnchorMax({1.0f, 1.0f});
    };
    stretch(object.AddBehaviour<Platform::Ui::RectTransform>());
    auto& view = object.AddBehaviour<TapToGoPanelView>(tweens, scheduler);
    SceneObject& surface = Child(object, "Surface");
    // The panel being stretched does not stretch its child, so the surface needs its own anchors.
    // Left out, drags would only be caught in part of the screen.
    stretch(surface.AddBehaviour<Platform::Ui::RectTransform>());
    // The frame loop goes to the drag behaviour and not to the view, since touches are handed over
    // in the loop's frames.
    view.Panel = RefTo(surface.AddBehaviour<Ui::Controls::DragBehaviour>(loop));
}

// Only the full-screen rectangle and the view are made. The action icons come from their own
// template, built by BuildActionIconDrawer.
void BuildWorldIconsPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    object.AddBehaviour<WorldIcons::WorldIconsPanelView>(tweens, scheduler);
}

void BuildWorldCanvasPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler) {
    // The same full-parent anchoring as in BuildTapToGoPanel, used for the panel and again for
    // each layer.
    const auto stretch = [](Platform::Ui::RectTransform& rect) {
        rect.AnchorMin({0.0f, 0.0f});
        rect.AnchorMax({1.0f, 1.0f});
    };
    stretch(object.AddBehaviour<Platform::Ui::RectTransform>());
    auto& view = object.AddBehaviour<Ecs::WorldCanvas::WorldCanvasPanelView>(tweens, scheduler);
    // The list's order fixes both the drawing order and the index in Layers: "First" is 0,
    // "Second" 1 and "Third" 2. Inserting a name in the middle shifts the indices after it.
    for (const char* layer : {"First", "Second", "Third"}) {
        Platform::Ui::RectTransform& parent = Platform::Ui::TemplateParts::ChildRect(object, layer);
        stretch(parent);
        // The view stores the layer's object and not its rectangle, so the reference is taken from
        // the rectangle's owner.
        view.Layers.push_back(parent.Owner().GetRef());
    }
}

// There are two canvas groups on purpose: the one on the panel covers the whole line with its
// icon, while the one on "Message" covers only the text. The text can thus fade between messages
// while the rest stays.
void BuildTutorialMessagePanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<Ui::Hints::TutorialMessagePanelView>(tweens, scheduler);
    view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
    SceneObject& line = Child(object, "Message");
    line.AddBehaviour<Platform::Ui::Label>();
    // The message behaviour is added first and its parts are filled in straight after. The group
    // and the localization sit on the same object as the label they act on.
    auto& message = line.AddBehaviour<Ui::Hints::MessageBehaviour>(tweens);
    message._group = RefTo(line.AddBehaviour<Platform::Ui::CanvasGroup>());
    message._message = RefTo(line.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    view.Message = RefTo(message);
    view.Icon = RefTo(Child(object, "Icon").AddBehaviour<Platform::Ui::Image>());
}

// The icon's own clips: a quick pop in and out, a longer nod for a result.
Platform::Anim::AnimationClipPtr IconClip(std::string name, float length) {
    // Only the name and the length are filled in; no animated tracks are added here. The finished
    // clip is shared as const, so holders of the pointer cannot change it for each other.
    Platform::Anim::AnimationClipData data;
    data.name = std::move(name);
    data.length = length;
    return std::make_shared<const Platform::Anim::AnimationClip>(std::move(data));
}

Platform::Ui::Image& FilledImage(SceneObject& object, Platform::Ui::EFillMethod method) {
    auto& image = Shown<Platform::Ui::Image>(object);
    image.Type(Platform::Ui::EImageType::Filled);
    image.FillMethod(method);
    image.FillOrigin(0);
    image.FillAmount(0.0f);
    return image;
}

// Wires three behaviours on the icon's object: the animator owns the clock and the clips, the
// player runs on that clock, and the drawer uses the animator and the child parts. The children
// are made in drawing order, and the optional ones start hidden.
void BuildActionIconDrawer(SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Engine::FrameLoop& loop) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& animator = object.AddBehaviour<ActionIconAnimatorBehaviour>(loop);
    // The animator must exist before the player, which takes its clock; the player is then given
    // back to the animator below. The player's own clip list stays empty, because the clips are
    // held by the animator's fields.
    auto& player = object.AddBehaviour<Platform::Anim::AnimationPlayer>(
        animator.Clock(), std::vector<Platform::Anim::AnimationClipPtr>{}, false);
    // Unscaled time ignores the game's time scale, so the icon keeps animating at normal speed
    // when the game is slowed or stopped.
    player.UsesUnscaledTime(true);
    animator._animationPlayer = RefTo(player);
    animator._show = IconClip("ActionIconShow", 0.2f);
    animator._hide = IconClip("ActionIconHide", 0.2f);
    animator._success = IconClip("ActionIconSuccess", 0.5f);
    animator._reject = IconClip("ActionIconReject", 0.5f);
    auto& drawer = object.AddBehaviour<ActionIconDrawerBehaviour>(tweens, loop);
    drawer._animator = RefTo(animator);

    // The icon has two layouts, one with this background and its bars and one with the bare
    // picture in "OnlyIcon". The drawer keeps the containers as objects, so a whole layout can be
    // switched at once.
    SceneObject& background = Child(object, "Background");
    drawer._backgroundContainer = background.GetRef();
    drawer._background = RefTo(Shown<Platform::Ui::Image>(background));
    drawer._icon = RefTo(Shown<Platform::Ui::Image>(Child(background, "Icon")));
    drawer._progressBar = RefTo(FilledImage(Child(background, "ProgressBar"), Platform::Ui::EFillMethod::Radial360));
    SceneObject& craft = Child(background, "CraftProgress");
    // The craft bar's parent is kept apart from the bar itself, so it can be switched on and off
    // while the bar's fill is set separately.
    drawer._craftProgressBarParent = craft.GetRef();
    drawer._craftProgressBar = RefTo(FilledImage(Child(craft, "Bar"), Platform::Ui::EFillMethod::Horizontal));
    craft.SetActive(false);

    SceneObject& onlyIcon = Child(object, "OnlyIcon");
    drawer._onlyIconContainer = onlyIcon.GetRef();
    drawer._onlyIcon = RefTo(Shown<Platform::Ui::Image>(Child(onlyIcon, "Icon")));
    // The icon starts in the background layout; with this left on, both layouts would show
    // together.
    onlyIcon.SetActive(false);

    auto& active = Shown<Platform::Ui::Image>(Child(object, "Active"));
    // The highlight starts fully transparent but switched on, so showing it only takes a change of
    // colour.
    active.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    drawer._active = RefTo(active);

    // The tap area over the whole icon, drawn last so it takes the touch.
    SceneObject& button = Child(object, "Button");
    // Added directly and not through Shown, since this picture has to take touches. It is
    // transparent, so it only gives the button its area.
    auto& hit = button.AddBehaviour<Platform::Ui::Image>();
    hit.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    drawer._button = RefTo(button.AddBehaviour<Platform::Ui::Button>());

    // This comes after the tap area, but its label is made with Shown, so a tap on the timer text
    // still reaches the button.
    SceneObject& timerGroup = Child(object, "Timer");
    auto& group = timerGroup.AddBehaviour<Platform::Ui::CanvasGroup>();
    // Hides the timer until the drawer raises the alpha, without switching the object off.
    group.Alpha(0.0f);
    drawer._timerGroup = RefTo(group);
    drawer._timer = RefTo(Shown<Platform::Ui::Label>(Child(timerGroup, "Text")));

    // Grey while nothing is made, warming to green as the craft completes.
    drawer._gradient = Platform::Tween::Gradient(
        {{{0.6f, 0.6f, 0.6f, 1.0f}, 0.0f}, {{0.95f, 0.8f, 0.3f, 1.0f}, 0.5f}, {{0.4f, 0.85f, 0.4f, 1.0f}, 1.0f}}, {});
}

void BuildPlayerGoToExitPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PlayerGoToExitPanelView>(tweens, scheduler);
    SceneObject& button = Child(object, "Button");
    view.Button = RefTo(button.AddBehaviour<Platform::Ui::Button>());
    view.ButtonElement = RefTo(button.AddBehaviour<UiButtonElement>());
    auto& colored = button.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    // The type is set before Initialize, so the call already finds the chosen type. Setting it
    // afterwards would leave the initialization done with the old one.
    colored.Type = Ui::Styles::ETextType::GrayDBDBDB;
    colored.Initialize();
    view.Colored = RefTo(colored);
}

// The same button and element as in BuildPlayerGoToExitPanel, but without a colour behaviour.
void BuildGotoMapPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<GotoMapPanelView>(tweens, scheduler);
    SceneObject& button = Child(object, "Button");
    view.Button = RefTo(button.AddBehaviour<Platform::Ui::Button>());
    view.ButtonElement = RefTo(button.AddBehaviour<UiButtonElement>());
}

// Stores one callback per address and builds nothing yet. The callbacks capture the services by
// reference and run whenever the asset system makes the template, so the services must outlive the
// registrations. A callback captures only what its builder takes.
void RegisterHudPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(ActionsHudPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildActionsHudPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(TurretHud::TurretHudPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        TurretHud::BuildTurretHudPanelView(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(MoveJoystickPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildMoveJoystickPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(TapToGoPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildTapToGoPanel(object, tweens, scheduler, loop);
    });
    assets.RegisterTemplate(std::string(WorldIconsPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildWorldIconsPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(WorldCanvasPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildWorldCanvasPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(TutorialMessagePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildTutorialMessagePanel(object, tweens, scheduler);
    });
    // The icon needs the loop for its animator and drawer but not the scheduler, so the scheduler
    // is not captured.
    assets.RegisterTemplate(std::string(ActionIconDrawerAddress),
                            [&tweens, &loop](SceneObject& object) { BuildActionIconDrawer(object, tweens, loop); });
    assets.RegisterTemplate(std::string(PlayerGoToExitPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildPlayerGoToExitPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(
        std::string(Ui::TimeOfDay::TimeOfDayPanelAddress),
        [&tweens, &scheduler](SceneObject& object) { Ui::TimeOfDay::BuildTimeOfDayPanel(object, tweens, scheduler); });
    assets.RegisterTemplate(std::string(GotoMapPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildGotoMapPanel(object, tweens, scheduler);
    });
    // The builder returns its view, but the callback drops it; the same goes for the name, power,
    // radar, graphic status and organizer panels.
    assets.RegisterTemplate(std::string(HealthBarPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildHealthBarPanel(object, tweens, scheduler);
    });
    // The address behind this constant is "Ui/StatePanel", which does not follow the panel's name,
    // so search for the constant and not for the text.
    assets.RegisterTemplate(std::string(PlayerNamePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildPlayerNamePanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(PowerBarPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildPowerBarPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(RadarPanelAddress),
                            [&tweens, &scheduler](SceneObject& object) { BuildRadarPanel(object, tweens, scheduler); });
    assets.RegisterTemplate(std::string(ChangeWeaponButtonPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildChangeWeaponButtonPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(QuickUsePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildQuickUsePanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(ExperiencePanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildExperiencePanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(EquipmentsStatusPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildEquipmentsStatusPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(BloodPanelAddress), [&tweens, &scheduler, &loop](SceneObject& object) {
        BuildBloodPanel(object, tweens, scheduler, loop);
    });
    // Registers the row only. The single icon has an address of its own, AuraIconViewAddress.
    assets.RegisterTemplate(std::string(AuraPanelAddress),
                            [&tweens, &scheduler](SceneObject& object) { BuildAuraPanel(object, tweens, scheduler); });
    assets.RegisterTemplate(std::string(OpenPetPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildOpenPetPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(PausePanelAddress),
                            [&tweens, &scheduler](SceneObject& object) { BuildPausePanel(object, tweens, scheduler); });
    assets.RegisterTemplate(std::string(GraphicStatusPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildGraphicStatusPanel(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(OrganizerHudPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildOrganizerHudPanel(object, tweens, scheduler);
    });
    // The level-up, paid buttons and tracking panels have their own registering functions, so they
    // receive the asset system itself instead of being wrapped in a callback here.
    RegisterLevelUpPanel(assets, tweens, scheduler);
    assets.RegisterTemplate(std::string(VersionPanel::VersionPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        VersionPanel::BuildVersionPanelView(object, tweens, scheduler);
    });
    RegisterHudPaidButtonsPanel(assets, tweens, scheduler);
    Tracking::RegisterHudTrackingPanel(assets, tweens, scheduler);
}

} // namespace Ui::Hud
