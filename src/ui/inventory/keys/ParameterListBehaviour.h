#pragma once

// Least stand-in: the panel object builders serve this component now; the inventory windows
// complete it.

#include "platform/engine/SceneObject.h"

namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Inventory {

// The list of an item's parameters, coloured by the style configuration.
class ParameterListBehaviour final : public Platform::Engine::ABehaviour {
public:
    void SetConfig(const Ui::Styles::StyleConfig& config) { _config = &config; }
    const Ui::Styles::StyleConfig* Config() const { return _config; }

private:
    // The project's configuration, which outlives every scene.
    const Ui::Styles::StyleConfig* _config = nullptr;
};

} // namespace Ui::Inventory
