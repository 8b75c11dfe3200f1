/*
 * Builds the scene objects for the speech line and the loot icon in code and registers both
 * builders under their template addresses. Each builder adds the root rectangle, the tween with
 * its curve, the view behaviour and the child parts, then stores references to those parts in the
 * view. The view's Link and listeners work through these references, so they are filled before the
 * builder returns.
 */
#include "ui/hud/worldcanvas/MessageTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/hud/worldcanvas/LogEntryBehaviour.h"
#include "ui/hud/worldcanvas/LootMessageBehaviour.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <string>
#include <vector>

namespace Ecs::WorldCanvas {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

constexpr float LineHeight = 32.0f;
constexpr float IconSize = 48.0f;

// Placed from the canvas's lower-left corner, as the element positions are measured.
Platform::Ui::RectTransform& Root(SceneObject& object, Platform::Vector2 size) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Both anchors sit on one point, so SizeDelta is the full size of the rectangle.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({0.0f, 0.0f});
    rect.SizeDelta(size);
    return rect;
}

} // namespace

LogEntryBehaviour& BuildSpeakMessage(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    Root(object, {LogEntryBehaviour::BackgroundMargin, LineHeight});
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    group.Alpha(0.0f); // nothing shows before the line's delay
    // The group takes no pointer input, and the image and label below switch off their raycast
    // targets as well.
    group.Interactable(false);
    group.BlocksRaycasts(false);
    auto& tween = object.AddBehaviour<TweenBehaviour>(loop.Time(), &loop);
    // LogEntryBehaviour::Link reads this value back as the Float of an element that has none.
    tween.Duration(SpeakMessageDuration);
    tween._animationDuration = 0.5f;
    TweenBehaviourCurve& fade = tween._curves.emplace_back();
    // The curve drives the object that carries the CanvasGroup, so background and text fade
    // together.
    fade._gameObject = object.GetRef();
    fade._target = ETweenGetter::CanvasGroupAlpha;
    // Over an animation of 0.5 seconds the peak at 0.5 is reached after 0.25. Slopes of 2 and -2
    // match the rise and fall of 1 over half the curve, which makes both fades straight.
    fade._curve = Platform::Tween::AnimationCurve(std::vector<Platform::Tween::Keyframe>{
        {0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 2.0f, -2.0f}, {1.0f, 0.0f, -2.0f, -2.0f}});

    auto& view = object.AddBehaviour<LogEntryBehaviour>();
    SceneObject& background = Child(object, "Background");
    auto& backgroundRect = *background.GetBehaviour<Platform::Ui::RectTransform>();
    // This is the width for an empty text; the view widens it with each label.
    backgroundRect.SizeDelta({LogEntryBehaviour::BackgroundMargin, LineHeight});
    auto& image = background.AddBehaviour<Platform::Ui::Image>();
    image.SetSprite(std::make_shared<const Platform::Ui::Sprite>("WorldCanvas.SpeakBackground", 32.0f, 32.0f));
    image.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    image.RaycastTarget(false);

    SceneObject& text = Child(object, "Text");
    // Zero width does no harm to the text because wrapping is off, and the background follows the
    // label's preferred size instead of this rectangle.
    text.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({0.0f, LineHeight});
    auto& label = text.AddBehaviour<Platform::Ui::Label>();
    label.FontSize(18);
    label.WordWrap(false);
    label.RaycastTarget(false);
    // No key: the writer gives the label the current language's font; the text is the element's.
    auto& localization = text.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();

    view._text = RefTo(label);
    view._background = RefTo(backgroundRect);
    view._localization = RefTo(localization);
    view._tween = RefTo(tween);
    return view;
}

LootMessageBehaviour& BuildLootMessage(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    Root(object, {IconSize, IconSize});
    auto& tween = object.AddBehaviour<TweenBehaviour>(loop.Time(), &loop);
    tween.Duration(LootMessageFlight);
    // Both names get a value at once, so the curve finds them even if the icon starts the tween
    // before a destination has arrived. LootMessageBehaviour::Fly overwrites them.
    tween.SetValue(TweenValue{LootMessageBehaviour::From, {}, 0.0f});
    tween.SetValue(TweenValue{LootMessageBehaviour::To, {}, 0.0f});
    TweenBehaviourCurve& flight = tween._curves.emplace_back();
    flight._gameObject = object.GetRef();
    flight._target = ETweenGetter::Position;
    flight._curve = Platform::Tween::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The curve refers to its ends by name, not by value, so these names must match the ones Fly
    // writes.
    flight._valueStart = LootMessageBehaviour::From;
    flight._valueDestination = LootMessageBehaviour::To;

    auto& view = object.AddBehaviour<LootMessageBehaviour>();
    SceneObject& icon = Child(object, "Icon");
    icon.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({IconSize, IconSize});
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    view._image = RefTo(image);
    view._tween = RefTo(tween);
    return view;
}

void RegisterMessageTemplates(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop) {
    // The builder runs later than this call and holds the loop by reference, so the loop has to
    // outlive the registration.
    assets.RegisterTemplate(std::string(SpeakMessageTemplateAddress),
                            [&loop](SceneObject& object) { BuildSpeakMessage(object, loop); });
    assets.RegisterTemplate(std::string(LootMessageTemplateAddress),
                            [&loop](SceneObject& object) { BuildLootMessage(object, loop); });
}

} // namespace Ecs::WorldCanvas
