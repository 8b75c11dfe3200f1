/*
 * Shows and hides the rows of hint bodies by switching their objects on and off. A row's active
 * flag doubles as its in-use mark, so Clear frees the rows that GetBehaviour may hand out again.
 */
#include "ui/guidance/hints/HintDrawerViews.h"

#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/NumberText.h"

#include <string>

namespace Ui::Hints {

void ParameterDrawerBehaviour::Set(std::string_view name, float value) {
    if (Platform::Ui::Label* label = Name.Get()) label->Text(std::string(name));
    if (Platform::Ui::Label* label = Value.Get()) label->Text(Logging::Fixed(value, 2));
    Owner().SetActive(true);
}

void ParameterDrawerBehaviour::Hide() { Owner().SetActive(false); }

void ABehavioursInfoDrawerView::Clear() {
    for (const auto& row : Behaviours)
        if (LocalizedStatDrawerBehaviour* live = row.Get()) live->Owner().SetActive(false);
}

// The free row comes back still off: until the caller switches it on, the next call returns the
// same one. With three rows and the first two on, it gives the third.
LocalizedStatDrawerBehaviour* ABehavioursInfoDrawerView::GetBehaviour() const {
    for (const auto& row : Behaviours)
        if (LocalizedStatDrawerBehaviour* live = row.Get(); live != nullptr && !live->Owner().ActiveSelf()) return live;
    // All in use: the first is written over. A view without rows has none to give.
    return Behaviours.empty() ? nullptr : Behaviours.front().Get();
}

} // namespace Ui::Hints
