#pragma once

// One drawer of the hint system: a press and hold on an element is offered to every drawer in
// order, and the first that accepts the element draws the panel the hint shows.

class DuderoEntity;
namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Hints {

class IHintDrawer {
public:
    virtual ~IHintDrawer() = default;
    virtual bool Accepts(const DuderoEntity& element) const = 0;
    // The laid-out panel to show for the element; none when the element lacks what it needs.
    virtual Platform::Ui::RectTransform* GetDrawer(const DuderoEntity& element) = 0;
};

} // namespace Ui::Hints
