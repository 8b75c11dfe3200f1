#pragma once

#include "ui/framework/popups/keys/EPopupBlock.h"

#include <string>

class DuderoEntity;

namespace Platform::Engine {
class SceneObject;
}

namespace Ui::Popup {

// The widgets of one block type.
class IPopupWidgetSubPool {
public:
    virtual ~IPopupWidgetSubPool() = default;
    virtual EPopupBlock Type() const = 0;
    // A widget under parent, its element named "{parentName}.{name}".
    virtual DuderoEntity& Get(const std::string& name, const std::string& parentName,
                              Platform::Engine::SceneObject& parent) = 0;
    virtual void Return(DuderoEntity& value) = 0;
};

} // namespace Ui::Popup
