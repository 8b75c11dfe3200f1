#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/IOnQuestAddedListener.h"
#include "ui/framework/windows/keys/IWindowsController.h"

class SharedContext;
namespace Shared {
class SharedContextProvider;
}

namespace Ui::Organizers {

// Clears an organizer button's mark when the player opens its screen, and marks the quests when a
// new quest arrives.
class OrganizersMarksController final : public Tarvesk::Windows::IOnWindowChangeListener,
                                        public Ecs::Quests::IOnQuestAddedListener {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IOnWindowChangeListener, Ecs::Quests::IOnQuestAddedListener>;

    explicit OrganizersMarksController(::Shared::SharedContextProvider& shared);

    // By the window's name: the inventory, blueprints, quest book and building screens clear their
    // marks; any other window, or none, changes nothing.
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;
    // A quest that arrives neither tracked, complete nor ready to complete marks the quests and
    // asks for its notice.
    void OnQuestAdded(QuestEntity& quest) override;

private:
    SharedContext& _shared;
};

} // namespace Ui::Organizers
