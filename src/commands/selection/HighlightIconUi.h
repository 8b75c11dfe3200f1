#pragma once

// Highlight changes of actions reach their icon views and the other listeners.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/keys/IHighlightBehaviour.h"

#include <span>
#include <vector>

namespace Ecs::Structures {

// Told of the actions whose highlight changed; each reads the action's Highlighted flag.
class IHighlightedActionListener {
public:
    virtual ~IHighlightedActionListener() = default;
    virtual void OnHighlight(std::span<ActionsEntity* const> actions) = 0;
};

// What HighlightIconUiSystem keeps.
struct HighlightIconUiSystemNeeds {
    std::vector<IHighlightedActionListener*> _listeners;
};

// Gathers the actions with an icon whose Highlighted flag came or went and hands them to every
// bound listener, in binding order.
class HighlightIconUiSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                    private Platform::Di::Keeps<HighlightIconUiSystemNeeds> {
public:
    HighlightIconUiSystem(const HighlightIconUiSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// Tells each action's icon view whether the action is highlighted. A view that is gone is skipped;
// an icon view that can't show a highlight is a configuration error.
class HighlightIconUiListener final : public IHighlightedActionListener {
public:
    using Injection = Platform::Di::Interfaces<IHighlightedActionListener>;
    void OnHighlight(std::span<ActionsEntity* const> actions) override;
};

} // namespace Ecs::Structures
