#pragma once

#include "platform/engine/SceneObject.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/elements/keys/IUiElement.h"

#include <string>
#include <vector>

namespace Dudero {

// An interface component on a scene object that has an element of its own.
class AUiElementBehaviour : public Platform::Engine::ABehaviour, public IUiElement {
public:
    virtual Ecs::Duderos::EUiType Type() const = 0;
    // The name set in the assets, else the object's own name.
    virtual std::string Name() const;
    // Creates the element under the parent, named parent's name + "." + Name(), with this component
    // and its object's rectangle.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Appends the dotted name this component will have under parentName.
    virtual void BuildNames(std::vector<std::string>& names, const std::string& parentName) const;

    // Scene assets set it.
    void SetName(std::string name) { _name = std::move(name); }

protected:
    // This component as its element refers to it: gone once its object is destroyed.
    UiElementRef SelfRef() const;

    std::string _name;
};

} // namespace Dudero
