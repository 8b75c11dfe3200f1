/*
 * Forwards one on/off switch to a scene behaviour that may be gone, with a local copy as fallback.
 */
#include "ui/framework/simpleui/InputModule.h"

#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/InputModuleBehaviour.h"

namespace Imra::SimpleUi {

InputModule::InputModule(const InputModuleNeeds& needs) : Keeps(needs), _input(needs._canvases.InputRef()) {}

bool InputModule::IsEnabled() const {
    const InputModuleBehaviour* input = _input.Get();
    return input != nullptr ? input->IsEnabled() : _isEnabled;
}

void InputModule::IsEnabled(bool value) {
    // Stored even when the behaviour takes it, so a later read without one gives the last value
    // written here.
    _isEnabled = value;
    if (InputModuleBehaviour* input = _input.Get()) input->IsEnabled(value);
}

} // namespace Imra::SimpleUi
