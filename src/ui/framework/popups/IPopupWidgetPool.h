#pragma once

#include <string>

class DuderoEntity;

namespace Ui::Popup {

class IPopupBlock;

// Where a popup's widgets come from and go back to.
class IPopupWidgetPool {
public:
    virtual ~IPopupWidgetPool() = default;
    // A widget for the block, placed, named "{parentName}.{name}" and filled by the block; throws
    // when no pool or no container takes the block.
    virtual DuderoEntity& Get(IPopupBlock& block, const std::string& name, const std::string& parentName) = 0;
    virtual void Return(DuderoEntity& widget) = 0;
};

} // namespace Ui::Popup
