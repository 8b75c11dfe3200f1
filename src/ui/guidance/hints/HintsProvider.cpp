/*
 * Finds a hint's body by a linear scan, so list order settles overlaps between drawers.
 */
#include "ui/guidance/hints/HintsProvider.h"

namespace Ui::Hints {

Platform::Ui::RectTransform* HintsProvider::Get(const DuderoEntity& target) const {
    for (IHintDrawer* drawer : _drawers) {
        if (drawer->Accepts(target)) return drawer->GetDrawer(target);
    }
    return nullptr;
}

} // namespace Ui::Hints
