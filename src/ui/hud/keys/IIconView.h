#pragma once

namespace Ui::Hud {

// A scene behaviour that shows an action on screen (its icon): it hears whether the action may be
// seen, how the last command on it ended, and when to check its own visibility again.
class IIconView {
public:
    virtual ~IIconView() = default;
    virtual void OnActive(bool isVisible) = 0;
    virtual void SetCommand(bool success) = 0;
    virtual void UpdateVisibility() = 0;
};

} // namespace Ui::Hud
