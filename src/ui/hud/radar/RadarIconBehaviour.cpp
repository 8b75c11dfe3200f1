/*
 * Passes placement to the icon's own scene object, and picture, opacity and pivot to its image and
 * rectangle references, where an empty reference makes the call do nothing. SetParent switches the
 * object on and Clear switches it off. Factory::Create goes through SetParent too, so a new icon
 * comes back already parented and active.
 */
#include "ui/hud/radar/RadarIconBehaviour.h"

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Ui::Hud::Radar {

void RadarIconBehaviour::SetParent(Platform::Engine::SceneObject* parent) {
    // Parented before it is switched on, so it becomes active under its new container and not
    // under the old one.
    Owner().SetParent(parent);
    Owner().SetActive(true);
}

void RadarIconBehaviour::SetPosition(float x, float y, float z) { Owner().LocalPosition(Platform::Vector3(x, y, z)); }

void RadarIconBehaviour::SetRotation(float angle) {
    Owner().LocalRotation(Platform::Quaternion::AngleAxis(angle, Platform::Vector3(0.0f, 0.0f, 1.0f)));
}

void RadarIconBehaviour::SetImage(std::shared_ptr<const Platform::Ui::Sprite> sprite) {
    if (Platform::Ui::Image* image = _image.Get()) image->SetSprite(std::move(sprite));
}

void RadarIconBehaviour::SetPivot(float x, float y) {
    if (Platform::Ui::RectTransform* rect = _rectTransform.Get()) rect->Pivot(Platform::Vector2(x, y));
}

// Depth stays at 1, as the icon is flat.
void RadarIconBehaviour::SetScale(float x, float y) { Owner().LocalScale(Platform::Vector3(x, y, 1.0f)); }

void RadarIconBehaviour::SetTransparency(float alpha) {
    if (Platform::Ui::Image* image = _image.Get()) image->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, alpha));
}

void RadarIconBehaviour::Clear() {
    Owner().SetActive(false);
    SetPivot(0.5f, 0.5f);
    SetScale(1.0f, 1.0f);
}

RadarIconBehaviour& RadarIconBehaviour::Factory::Create(Platform::Engine::SceneObject* parent) {
    RadarIconBehaviour& icon = ProductContainer().Resolve<RadarIconBehaviour>();
    icon.SetParent(parent);
    return icon;
}

} // namespace Ui::Hud::Radar
