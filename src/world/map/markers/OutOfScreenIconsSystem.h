#pragma once

// Tells an icon view that hears of it when its marker leaves or enters the screen.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Maps {

// What an icon view may implement to hear about leaving and entering the screen.
class IOutOfScreenIcon {
public:
    virtual void OnOutScreen() = 0;
    virtual void OnInScreen() = 0;

protected:
    ~IOutOfScreenIcon() = default;
};

// OutScreen set or cleared, on markers that stay on screen.
class OutOfScreenIconsSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    explicit OutOfScreenIconsSystem(MapContext& map);

protected:
    bool Filter(MapEntity* entity) override { return entity->isNonHide() && entity->hasIconBehaviour(); }
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Ecs::Maps
