#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Radar/RadarContext.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiFwd.h"

#include <memory>

namespace Ecs::Radar {

// Making and removing the radar's icons.
struct RadarExtensions {
    // One icon entity with, in this order, Position, Rotation 0, Owner, Transparency 1, Icon and
    // Active as given. The makers add their own components after.
    static RadarEntity& Create(RadarContext& context, const Platform::Vector3& position, const ::InstanceId& owner,
                               std::weak_ptr<const Platform::Ui::Sprite> sprite, bool isActive);

    // Flags every icon of the owner Destroyed; the radar's clean-up gives back their views and
    // destroys them at the end of the frame.
    static void RemoveRadarIcons(RadarContext& context, const ::InstanceId& owner);
};

} // namespace Ecs::Radar
