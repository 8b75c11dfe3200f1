/*
 * Builds radar icon entities tagged with an owner's id, and later looks icons up by that owner to
 * flag them destroyed.
 */
#include "ecs/Radar/RadarExtensions.h"

#include "ecs/Radar/RadarEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <vector>

namespace Ecs::Radar {

// Rotation starts at 0 and transparency at 1 whatever the arguments; callers change them on the
// returned entity.
RadarEntity& RadarExtensions::Create(RadarContext& context, const Platform::Vector3& position,
                                     const ::InstanceId& owner, std::weak_ptr<const Platform::Ui::Sprite> sprite,
                                     bool isActive) {
    RadarEntity& icon = *context.CreateEntity();
    icon.AddPosition(position);
    icon.AddRotation(0.0f);
    icon.AddOwner(owner);
    icon.AddTransparency(1.0f);
    icon.AddIcon(std::move(sprite));
    icon.isActive(isActive);
    return icon;
}

void RadarExtensions::RemoveRadarIcons(RadarContext& context, const ::InstanceId& owner) {
    // Copied first: flagging may run listeners that change the owner's set.
    const auto& found = GetEntitiesWithOwner(context, owner);
    // Holds plain pointers, so the entities must stay alive until the flagging loop ends.
    std::vector<RadarEntity*> icons;
    for (RadarEntity* icon : found) icons.push_back(icon);
    for (RadarEntity* icon : icons) icon->isDestroyed(true);
}

} // namespace Ecs::Radar
