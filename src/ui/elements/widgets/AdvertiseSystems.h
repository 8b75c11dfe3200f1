#pragma once

// The systems that keep the advert buttons in step with the rewarded advert: the first readiness
// and the click wiring when an element is built, then every change of readiness.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Systems.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"

#include <cstddef>
#include <vector>

namespace TradeImplementation {
class IRewardedAdvertise;
}

namespace Ecs::Duderos {

class AdvertiseButtonBehaviour;

// What the advert button systems keep.
struct CreateAdButtonSystemNeeds {
    DuderoContext& _dudero;
    TradeImplementation::IRewardedAdvertise& _advertise;
};

// Each build of an advert button's element: with an action set, its clicks are wired anew (every
// run-time click listener off, then a click that shows an advert for its advert action, or its
// direct action); a button without actions keeps its listeners. Either way it is told whether an
// advert is ready. When the scene goes, every wired button still there loses its click listeners.
class CreateAdButtonSystem final : public Ecs::AReactiveSystem<DuderoEntity, Platform::Di::IDisposable>,
                                   private Platform::Di::Keeps<CreateAdButtonSystemNeeds> {
public:
    static constexpr std::size_t WiredRoom = 20;

    explicit CreateAdButtonSystem(const CreateAdButtonSystemNeeds& needs);

    void Dispose() override;
    std::size_t WiredCount() const { return _wired.size(); }

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    void Wire(AdvertiseButtonBehaviour& behaviour);

    std::vector<Platform::Engine::Ref<AdvertiseButtonBehaviour>> _wired;
};

// Each build of an advert widget's element: its Flag is whether an advert is ready.
class CreateAdButtonWidgetsSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                          private Platform::Di::Keeps<CreateAdButtonSystemNeeds> {
public:
    explicit CreateAdButtonWidgetsSystem(const CreateAdButtonSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Duderos

namespace Ui::Controls {

// Every frame: when the advert's readiness differs from the one last applied, every advert button
// and every advert widget's Flag takes it. It starts as not ready, so nothing is touched until an
// advert is first ready.
class AdvertiseButtonsController final : public Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<Ecs::Duderos::CreateAdButtonSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    bool _lastReady = false;
    std::vector<DuderoEntity*> _buttons;
    std::vector<DuderoEntity*> _buffer;
};

} // namespace Ui::Controls
