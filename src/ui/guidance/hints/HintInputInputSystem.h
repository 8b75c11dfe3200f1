#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <optional>
#include <vector>

namespace Ui::Hints {

// What HintInputInputSystem keeps.
struct HintInputInputSystemNeeds {
    DuderoContext& _dudero;
};

// Turns a finger held on an element into a hint request: the element's ShowHint, set on the first
// frame after the press is seen and withdrawn when the finger lifts or leaves, when the element's
// object goes off or when another window becomes current. Task elements ask for their hints
// themselves. The pressed element is kept by its id, so one destroyed or pooled while the finger is
// down is let go as gone and never written to.
class HintInputInputSystem final
    : public Ecs::AReactiveSystem<DuderoEntity, Platform::Di::ITickable, Tarvesk::Windows::IOnWindowChangeListener>,
      private Platform::Di::Keeps<HintInputInputSystemNeeds> {
public:
    explicit HintInputInputSystem(const HintInputInputSystemNeeds& needs);

    void Tick() override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

    // The element pressed last, while the finger is down and the element exists.
    DuderoEntity* Target() const;
    bool Showed() const { return _showed; }

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    void Press(DuderoEntity& element);
    void Release(DuderoEntity* released);

    std::optional<InstanceId> _target;
    bool _showed = false;
};

} // namespace Ui::Hints
