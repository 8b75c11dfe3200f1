#pragma once

namespace Ui::Blueprints {

// The blueprints screen, opened with a BlueprintId to show that blueprint. Only its type is known
// here until the screen is built: the item actions open it by it.
class BlueprintsWindow {
public:
    virtual ~BlueprintsWindow() = default;
};

} // namespace Ui::Blueprints
