/*
 * Assembles the scene objects of the map's world-canvas points and registers a builder for each
 * under its template address. Every builder first lays the common world-canvas element on the
 * object, then adds a view and fills its references with the child parts it creates. The views do
 * no work on an element here; that starts when they are linked. The player's and the attack's
 * points share one layout and differ in their type and the attack's extra button.
 */
#include "world/map/ui/MapPointTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/hud/worldcanvas/RotatableWorldCanvasBehaviour.h"
#include "ui/hud/worldcanvas/WorldCanvasTemplates.h"
#include "world/map/ui/MapPointViews.h"

namespace Map::Ui {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// A tappable picture; the button draws with it.
// A button over the image, which it tints.
Platform::Ui::Button& ButtonOn(Platform::Ui::Image& image) {
    auto& button = image.Owner().AddBehaviour<Platform::Ui::Button>();
    button.TargetGraphic(&image);
    return button;
}

Platform::Ui::Button& ButtonPart(SceneObject& parent, const char* name) {
    return ButtonOn(Part<Platform::Ui::Image>(parent, name));
}

// The layout shared by the travelling points. The type is stored on the view because its Link
// writes it to the element, so it must be set before the view is linked.
MapPointBehaviour& PositionPoint(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                 Ecs::WorldCanvas::EWorldCanvasUiType type) {
    Ecs::WorldCanvas::BuildWorldCanvasElement(object);
    auto& view = object.AddBehaviour<MapPointBehaviour>(tweens);
    view._type = type;
    view._icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    // The label sits under its own container, so hiding the container hides the whole countdown
    // and leaves the icon showing.
    SceneObject& timer = Child(object, "Timer");
    view._timerContainer = timer.GetRef();
    view._timer = RefTo(Part<Platform::Ui::Label>(timer, "TimerValue"));
    return view;
}

} // namespace

void BuildMapHomePoint(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    Ecs::WorldCanvas::BuildWorldCanvasElement(object);
    // The loop serves twice: its clock times the scale animation, and its update event drives the
    // view's frames.
    auto& view = object.AddBehaviour<HomePointBehaviour>(loop.Time(), &loop);
    // The scaled object is the same one the placement turns, so the view reads its rotation from
    // here too.
    view._root = object.GetRef();
    Platform::Ui::Image& point = Part<Platform::Ui::Image>(object, "Point");
    Platform::Ui::Button& disc = ButtonOn(point);
    view._button = RefTo(disc);
    view._point = RefTo(point);
    // The icon hangs under a separate child so that the turn can be undone for it alone, while the
    // disc beside it keeps turning.
    SceneObject& upright = Child(object, "NonRotatable");
    view._nonRotatable = upright.GetRef();
    view._icon = RefTo(Part<Platform::Ui::Image>(upright, "Icon"));
    // Off the screen the placement turns the point towards its place; the view's own frame keeps the
    // icon upright.
    object.AddBehaviour<Ecs::WorldCanvas::RotatableWorldCanvasBehaviour>()._root = object.GetRef();
}

void BuildMapPlayerPosition(SceneObject& object, Platform::Tween::TweenManager& tweens) {
    PositionPoint(object, tweens, Ecs::WorldCanvas::EWorldCanvasUiType::PlayerPoint);
}

void BuildMutantAttackPoint(SceneObject& object, Platform::Tween::TweenManager& tweens) {
    PositionPoint(object, tweens, Ecs::WorldCanvas::EWorldCanvasUiType::MutantAttackPoint);
    // The position view has no button of its own, so a second behaviour on the same object carries
    // the tap.
    auto& button = object.AddBehaviour<MapButtonBehaviour>();
    button._button = RefTo(ButtonPart(object, "Button"));
}

void BuildEventMarkPosition(SceneObject& object) {
    Ecs::WorldCanvas::BuildWorldCanvasElement(object);
    auto& view = object.AddBehaviour<EventMarkBehaviour>();
    view._button = RefTo(ButtonPart(object, "Button"));
}

void RegisterMapPointTemplates(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Engine::FrameLoop& loop) {
    // The lambdas hold the tweens and the loop by reference, so both must live as long as a
    // template can still be built. The event mark needs neither and is registered as a plain
    // function.
    assets.RegisterTemplate(Ecs::WorldCanvas::TemplateAddress("MapHomePoint"),
                            [&loop](SceneObject& object) { BuildMapHomePoint(object, loop); });
    assets.RegisterTemplate(Ecs::WorldCanvas::TemplateAddress("MapPlayerPosition"),
                            [&tweens](SceneObject& object) { BuildMapPlayerPosition(object, tweens); });
    assets.RegisterTemplate(Ecs::WorldCanvas::TemplateAddress("EventMarkPosition"), &BuildEventMarkPosition);
    assets.RegisterTemplate(Ecs::WorldCanvas::TemplateAddress("MutantAttackPoint"),
                            [&tweens](SceneObject& object) { BuildMutantAttackPoint(object, tweens); });
}

} // namespace Map::Ui
