#include "ui/framework/simpleui/InputModuleBehaviour.h"

#include <utility>

namespace Imra::SimpleUi {

InputModuleBehaviour::InputModuleBehaviour(const Behaviours::IInput& device,
                                           Platform::Engine::Ref<Platform::Ui::BaseInput> input)
    : PointerInputModule(device), _input(std::move(input)) {
    Start();
}

void InputModuleBehaviour::Start() {
    // The base module has no start-up of its own; without a source the device is read.
    if (Platform::Ui::BaseInput* source = _input.Get()) InputOverride(source);
}

void InputModuleBehaviour::Process(Platform::Ui::EventSystem& system) {
    if (!_isEnabled) return;
    // A source destroyed with its object is never read again: the device takes over.
    if (_input.Get() == nullptr) InputOverride(nullptr);
    PointerInputModule::Process(system);
}

} // namespace Imra::SimpleUi
