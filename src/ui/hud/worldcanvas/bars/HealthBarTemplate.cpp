/*
 * Builds the health bar's scene object in code and registers that builder as the template at
 * HealthBarTemplateAddress. BuildHealthBar makes the root rectangle and its canvas group, adds the
 * HealthBarWorldBehaviour, then creates the child parts through three helpers and hands the
 * behaviour a reference to each. The order in which children are made is also their drawing order.
 * The parts ignore raycasts, so a bar does not take pointer input meant for what lies behind it.
 */
#include "ui/hud/worldcanvas/bars/HealthBarTemplate.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"

#include <memory>
#include <string>

namespace Ecs::WorldCanvas {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// Shared by the root, the fills and the positions of the texts and markers, so a change here moves
// the parts along with the bar.
constexpr float Width = 120.0f;
constexpr float BarHeight = 12.0f;

Platform::Ui::SpriteRef Picture(std::string name) {
    return std::make_shared<const Platform::Ui::Sprite>(std::move(name), 32.0f, 32.0f);
}

// Child must return an object that already has a RectTransform, as the pointer is dereferenced
// unchecked; Text and Marker rely on the same. The image starts completely filled, and its fill
// amount, not its width, shows a share of the bar.
Platform::Ui::Image& Filled(SceneObject& parent, std::string_view name, const Platform::Color& color) {
    SceneObject& object = Child(parent, name);
    auto& rect = *object.GetBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({Width, BarHeight});
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    image.SetSprite(Picture("HealthBar.Fill"));
    image.Type(Platform::Ui::EImageType::Filled);
    image.FillMethod(Platform::Ui::EFillMethod::Horizontal);
    image.FillOrigin(0);
    image.FillAmount(1.0f);
    image.SetColor(color);
    image.RaycastTarget(false);
    return image;
}

Platform::Ui::Label& Text(SceneObject& parent, std::string_view name, float y) {
    SceneObject& object = Child(parent, name);
    auto& rect = *object.GetBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({Width, 20.0f});
    rect.AnchoredPosition({0.0f, y});
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    label.FontSize(16);
    label.RaycastTarget(false);
    return label;
}

// Starts inactive, so the marker stays unseen until its object is activated.
Platform::Ui::Image& Marker(SceneObject& parent, std::string_view name, float x, const std::string& picture) {
    SceneObject& object = Child(parent, name);
    auto& rect = *object.GetBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({24.0f, 24.0f});
    rect.AnchoredPosition({x, 0.0f});
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    image.SetSprite(Picture(picture));
    image.RaycastTarget(false);
    object.SetActive(false);
    return image;
}

} // namespace

HealthBarWorldBehaviour& BuildHealthBar(SceneObject& object, Platform::Engine::FrameLoop& loop) {
    // Placed from the canvas's lower-left corner, as the element positions are measured.
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({0.0f, 0.0f});
    rect.SizeDelta({Width, BarHeight});
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    group.Alpha(1.0f);
    group.Interactable(false);
    group.BlocksRaycasts(false);
    auto& bar = object.AddBehaviour<HealthBarWorldBehaviour>(loop);
    bar._group = RefTo(group);
    // Drawn in child order: the lost or gained part behind the health.
    bar._barAdditional = RefTo(Filled(object, "BarAdditional", {1.0f, 1.0f, 1.0f, 0.8f}));
    // Filled leaves an image at 1, so this part is emptied again: a new bar has no lost or gained
    // health to show.
    bar._barAdditional.Get()->FillAmount(0.0f);
    bar._bar = RefTo(Filled(object, "Bar", {0.4f, 0.85f, 0.4f, 1.0f}));
    // The level and the name share one place, at y 12 + 4 = 16, which works because the builders
    // give a bar one or the other.
    bar._level = RefTo(Text(object, "Level", BarHeight + 4.0f));
    bar._text = RefTo(Text(object, "Name", BarHeight + 4.0f));
    // x is -120 * 0.5 - 16 = -76, while the bar's half width is 60. A marker 24 wide centred there
    // ends at -64, 4 units clear of the bar. InstantKill mirrors this at +76.
    bar._icon = RefTo(Marker(object, "Icon", -Width * 0.5f - 16.0f, "HealthBar.Vigilant"));
    bar._icons = {Picture("HealthBar.Vigilant")};
    bar._instantKill = RefTo(Marker(object, "InstantKill", Width * 0.5f + 16.0f, "HealthBar.InstantKill"));
    // The marker pulses from dark red to bright red and back once a second.
    bar._instantKillGradient = Platform::Tween::Gradient(
        {{{0.55f, 0.0f, 0.0f, 1.0f}, 0.0f}, {{1.0f, 0.2f, 0.2f, 1.0f}, 0.5f}, {{0.55f, 0.0f, 0.0f, 1.0f}, 1.0f}}, {});
    bar._instantKillDuration = 1.0f;
    bar.Reaction(0.25f);
    return bar;
}

// The lambda holds the loop by reference and uses it each time a bar is built, so the loop must
// outlive the registered template.
void RegisterHealthBarTemplate(Platform::Engine::AssetSystem& assets, Platform::Engine::FrameLoop& loop) {
    assets.RegisterTemplate(std::string(HealthBarTemplateAddress),
                            [&loop](SceneObject& object) { BuildHealthBar(object, loop); });
}

} // namespace Ecs::WorldCanvas
