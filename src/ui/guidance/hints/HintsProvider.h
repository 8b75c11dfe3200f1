#pragma once

#include "ui/elements/keys/IHintDrawer.h"

#include <vector>

class DuderoEntity;
namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Hints {

// The body of a hint: the first drawer, in binding order, that accepts the element decides, also
// when it then gives none.
class HintsProvider final {
public:
    explicit HintsProvider(std::vector<IHintDrawer*> drawers) : _drawers(std::move(drawers)) {}

    // None when no drawer accepts the element or the accepting drawer has nothing to show.
    Platform::Ui::RectTransform* Get(const DuderoEntity& target) const;
    const std::vector<IHintDrawer*>& Drawers() const { return _drawers; }

private:
    std::vector<IHintDrawer*> _drawers;
};

} // namespace Ui::Hints
