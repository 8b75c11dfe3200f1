#pragma once

namespace Ecs::Structures {

// A view that lights up while its action is the highlighted one (the action icon, an outline).
class IHighlightBehaviour {
public:
    virtual ~IHighlightBehaviour() = default;
    virtual void SetHighlight(bool value) = 0;
};

} // namespace Ecs::Structures
