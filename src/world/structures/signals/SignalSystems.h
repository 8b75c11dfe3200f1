#pragma once

// The systems that carry a new signal on: from an action to its structure, from a structure to
// its scene behaviour and children, from actions and commands to the views of their creatures,
// and last to the structure's signal listeners.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

// The structure's scene behaviour first, then its children in list order, each when it shows signals.
class PassSignalToReceiverSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit PassSignalToReceiverSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// Every registered listener in registration order, the list as it was when the call began.
class OnSignalChangedStructureSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    explicit OnSignalChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    std::vector<IOnSignalChangedListener*> _calls;
};

// What PassSignalFromActionToStructureSystem keeps.
struct PassSignalFromActionToStructureSystemNeeds {
    StructureContext& _structures;
};

// A structure's action's progress becomes the signal of the structure it targets, when that exists.
class PassSignalFromActionToStructureSystem final
    : public Ecs::AReactiveSystem<ActionsEntity>,
      private Platform::Di::Keeps<PassSignalFromActionToStructureSystemNeeds> {
public:
    PassSignalFromActionToStructureSystem(const PassSignalFromActionToStructureSystemNeeds& needs,
                                          ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

class PassActionSignalToIconUiSystem final : public Ecs::AReactiveSystem<ActionsEntity> {
public:
    explicit PassActionSignalToIconUiSystem(ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What PassActionSignalToViewReceiverSystem keeps.
struct PassActionSignalToViewReceiverSystemNeeds {
    GameContext& _game;
};

// The views of the creatures the action owns.
class PassActionSignalToViewReceiverSystem final
    : public Ecs::AReactiveSystem<ActionsEntity>,
      private Platform::Di::Keeps<PassActionSignalToViewReceiverSystemNeeds> {
public:
    PassActionSignalToViewReceiverSystem(const PassActionSignalToViewReceiverSystemNeeds& needs,
                                         ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;

private:
    std::vector<GameEntity*> _owned; // a receiver may change owners while it is told
};

// What PassCommandSignalToViewReceiverSystem keeps.
struct PassCommandSignalToViewReceiverSystemNeeds {
    GameContext& _game;
};

// The views of the creatures owned by the command's target.
class PassCommandSignalToViewReceiverSystem final
    : public Ecs::AReactiveSystem<CommandEntity>,
      private Platform::Di::Keeps<PassCommandSignalToViewReceiverSystemNeeds> {
public:
    PassCommandSignalToViewReceiverSystem(const PassCommandSignalToViewReceiverSystemNeeds& needs,
                                          CommandContext& commands);

protected:
    bool Filter(CommandEntity* entity) override;
    void React(std::vector<CommandEntity*>& entities) override;

private:
    std::vector<GameEntity*> _owned;
};

} // namespace Ecs::Structures
