#pragma once

// The description of the selected mutation that both mutation screens show: one instance, taken
// over by the screen that shows and let go when it hides. It gives each state view of the screen's
// description to the listener of that state, and draws the one whose state applies.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/mutations/EMutationState.h"
#include "ui/mutations/MutationDescriptionListeners.h"

#include <map>
#include <optional>
#include <vector>

namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Mutations {

class MutationDescriptionBehaviour;

// The action of each state's button, as the showing screen gives it.
using MutationActions = std::map<EMutationState, MutationAction>;

// What MutationDescriptionPanel keeps; the listeners in binding order.
struct MutationDescriptionPanelNeeds {
    const Ui::IIconDatabase& _icons;
    std::vector<IMutationDescriptionListener*> _listeners;
    const Zelk::Localization::ILocalization& _localization;
};

class MutationDescriptionPanel final : private Platform::Di::Keeps<MutationDescriptionPanelNeeds> {
public:
    static constexpr const char* ElementName = "Description";

    using Keeps::Keeps;

    // Lets go of the listeners in use, then gives each listener whose state the view describes
    // that description.
    void SetView(MutationDescriptionBehaviour& view);
    // Every listener in use lets go of its view; none stays in use.
    void Unset();
    // Without a mutation only the containers hide. With one: its icon and name, and the listener
    // whose state applies draws it with that state's action. A state that can draw must have an
    // entry in actions (whose action may be none).
    void Refresh(const Ecs::Umpire::BranchId& branch, const std::optional<Ecs::Umpire::MutationId>& mutation,
                 const MutationActions& actions);
    // Once: the element "Description" under parent with the view's object, and under it the
    // element of every description's button.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity& parent);

    const std::vector<IMutationDescriptionListener*>& InUse() const { return _inUse; }

private:
    Platform::Engine::Ref<MutationDescriptionBehaviour> _view;
    Platform::Ecs::EntityRef<DuderoEntity> _element{"MutationDescriptionPanel", Platform::Ecs::EOnDestroyed::LetGo};
    std::vector<IMutationDescriptionListener*> _inUse;
};

} // namespace Ui::Mutations
