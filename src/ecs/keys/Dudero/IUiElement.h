#pragma once

// Least stand-in: the Dudero components need this type now; the widget base completes it.

class DuderoContext;
class DuderoEntity;

namespace Dudero {

// Windows, panel builders and interface components: each builds its element under a parent.
class IUiElement {
public:
    virtual ~IUiElement() = default;

    virtual DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) = 0;
};

} // namespace Dudero
