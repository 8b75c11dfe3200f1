/*
 * Gives an interface component its name and creates its element in the context under a parent
 * element. The name, type and a reference to the component itself all go into that one creation
 * call.
 */
#include "ui/elements/AUiElementBehaviour.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Dudero {

std::string AUiElementBehaviour::Name() const { return _name.empty() ? Owner().Name() : _name; }

DuderoEntity* AUiElementBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) {
        throw Platform::Exception("[AUiElementBehaviour] '" + Name() + "' has no parent element to build under");
    }
    return Ecs::Duderos::DuderoContextExtensions::Create(context, *parent, Name(), Type(), SelfRef(), &Owner());
}

// With parentName "Window" a component named "Icon" appends "Window.Icon"; with an empty
// parentName it appends just "Icon".
void AUiElementBehaviour::BuildNames(std::vector<std::string>& names, const std::string& parentName) const {
    if (parentName.empty()) {
        names.push_back(Name());
    } else {
        names.push_back(parentName + "." + Name());
    }
}

UiElementRef AUiElementBehaviour::SelfRef() const {
    return Platform::Engine::Ref<IUiElement>(Owner().GetBehaviourRefTo<AUiElementBehaviour>(*this));
}

} // namespace Dudero
