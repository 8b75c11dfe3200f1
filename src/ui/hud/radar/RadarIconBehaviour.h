#pragma once

#include "core/pools/APrefabPool.h"
#include "platform/di/Factory.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/radar/keys/RadarIconBehaviourRef.h"

#include <memory>

namespace Ui::Hud::Radar {

// One picture on the radar: a pooled object in one of the panel's three containers.
class RadarIconBehaviour final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _rectTransform;

    // Under the container, its local placement kept, and shown.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void SetPosition(float x, float y, float z);
    // Turned by the angle (degrees) about the screen's axis.
    void SetRotation(float angle);
    void SetImage(std::shared_ptr<const Platform::Ui::Sprite> sprite);
    void SetPivot(float x, float y);
    void SetScale(float x, float y);
    // White at that opacity.
    void SetTransparency(float alpha);
    // Hidden, pivot in the middle and scale 1: as a fresh one waits in the pool.
    void Clear() override;
};

// Makes a new icon under a container: a new copy of the icon template its container binds.
class RadarIconBehaviour::Factory : public Platform::Di::Factory<RadarIconBehaviour>,
                                    public Zelk::IPrefabFactory<RadarIconBehaviour> {
public:
    using FactoryBase::FactoryBase;

    RadarIconBehaviour& Create(Platform::Engine::SceneObject* parent) override;
};

class RadarIconBehaviour::Pool final : public Zelk::APrefabPool<RadarIconBehaviour> {
public:
    explicit Pool(RadarIconBehaviour::Factory& factory) : APrefabPool(factory) {}
};

} // namespace Ui::Hud::Radar
