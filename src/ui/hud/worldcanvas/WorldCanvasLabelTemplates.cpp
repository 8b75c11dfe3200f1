/*
 * Builds the scene objects for the damage number and the station name in code. Both share one
 * layout: a root with a canvas group, a "Background" child and a "Text" child, all made by the
 * local helpers. Each builder then adds its view and hands it references to those parts, which the
 * view reads through Get() while it runs. The last function registers the builders under their
 * addresses, so they run later, when an object is to be built.
 */
#include "ui/hud/worldcanvas/WorldCanvasLabelTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/hud/worldcanvas/DamageLogBehaviour.h"
#include "ui/hud/worldcanvas/StationNameEntryBehaviour.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <array>
#include <string>

namespace Ecs::WorldCanvas {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// Root, background and text share this height, so the three boxes match vertically.
constexpr float Height = 28.0f;

// Placed from the canvas's lower-left corner, as the element positions are measured; handed back as
// its group.
Platform::Ui::CanvasGroup& Root(SceneObject& object, float width, float alpha) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({0.0f, 0.0f});
    // With both anchors on the same point, the size delta is the size itself and does not depend
    // on the parent's size.
    rect.SizeDelta({width, Height});
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    group.Alpha(alpha);
    group.Interactable(false);
    // The group takes no pointer input, so a label over the world does not block clicks meant for
    // what lies beneath it.
    group.BlocksRaycasts(false);
    return group;
}

Platform::Ui::RectTransform& Background(SceneObject& object, float width) {
    SceneObject& child = Child(object, "Background");
    // Child is relied on to give the new object a RectTransform; the result is used without a null
    // test, here and in Text.
    auto& rect = *child.GetBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({width, Height});
    auto& image = child.AddBehaviour<Platform::Ui::Image>();
    image.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    image.RaycastTarget(false);
    return rect;
}

Platform::Ui::Label& Text(SceneObject& object, float width, int size) {
    SceneObject& child = Child(object, "Text");
    child.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({width, Height});
    auto& label = child.AddBehaviour<Platform::Ui::Label>();
    label.FontSize(size);
    // A text wider than its box stays on one line. The station view relies on this when it sizes
    // the background from the text's preferred width.
    label.WordWrap(false);
    label.RaycastTarget(false);
    return label;
}

} // namespace

DamageLogBehaviour& BuildDamageMessage(SceneObject& object, Platform::Engine::FrameLoop& loop,
                                       Platform::IRandom& random) {
    // The group starts transparent and becomes visible through the tween, whose first alpha key is
    // 1.
    Root(object, 60.0f, 0.0f);
    auto& tween = object.AddBehaviour<TweenBehaviour>(loop.Time(), &loop);
    tween.Duration(DamageMessageDuration);
    // Opaque at once, held, then faded out; the number pops to 1.3 times its size and back. The
    // tracks are made in place from fixed keys: a number made at a peak of hits allocates no curve.
    static constexpr std::array<Platform::Tween::Keyframe, 3> alpha{
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.0f, 0.0f, -2.5f}, {1.0f, 0.0f, -2.5f, 0.0f}}};
    // Key times are fractions of the tween's duration. At 1.2 seconds the peak of 1.3 comes after
    // 0.12 seconds and the normal size is back after 0.3; the last key holds it there to the end.
    static constexpr std::array<Platform::Tween::Keyframe, 4> scale{
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.1f, 1.3f, 0.0f, 0.0f}, {0.25f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    // One alpha curve and two scale curves follow. Reserving room for all three means a single
    // allocation, and the references returned by emplace_back stay valid while the others are
    // added.
    tween._curves.reserve(3);
    TweenBehaviourCurve& fade = tween._curves.emplace_back();
    fade._gameObject = object.GetRef();
    fade._target = ETweenGetter::CanvasGroupAlpha;
    fade._curve.SetKeys(alpha.data(), alpha.size());
    // Both axes get the same keys, so the number grows without being distorted.
    for (ETweenGetter axis : {ETweenGetter::ScaleX, ETweenGetter::ScaleY}) {
        TweenBehaviourCurve& pop = tween._curves.emplace_back();
        pop._gameObject = object.GetRef();
        pop._target = axis;
        pop._curve.SetKeys(scale.data(), scale.size());
    }

    auto& view = object.AddBehaviour<DamageLogBehaviour>(loop, random);
    view._background = RefTo(Background(object, 60.0f));
    view._text = RefTo(Text(object, 60.0f, 22));
    // The view gets the same tween that was filled above, so it controls these curves and not a
    // second set.
    view._tween = RefTo(tween);
    return view;
}

StationNameEntryBehaviour& BuildStationNameEntry(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    // Opacity 0 is also where the first fade starts, because the view reads its starting value
    // from this group.
    Platform::Ui::CanvasGroup& group = Root(object, 120.0f, 0.0f);
    auto& view = object.AddBehaviour<StationNameEntryBehaviour>(loop);
    view._group = RefTo(group);
    // 120 is only the starting width: OnLabelChanged resizes the background to fit each name,
    // while the text box keeps its 120.
    view._background = RefTo(Background(object, 120.0f));
    view._text = RefTo(Text(object, 120.0f, 18));
    return view;
}

void RegisterWorldCanvasLabelTemplates(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop,
                                       Platform::IRandom& random) {
    // The lambdas outlive this call. They refer to the caller's loop and random source, not to
    // copies, so both must still exist whenever an object is built.
    assets.RegisterTemplate(std::string(DamageMessageTemplateAddress),
                            [&loop, &random](SceneObject& object) { BuildDamageMessage(object, loop, random); });
    assets.RegisterTemplate(std::string(StationNameEntryTemplateAddress),
                            [&loop](SceneObject& object) { BuildStationNameEntry(object, loop); });
}

} // namespace Ecs::WorldCanvas
