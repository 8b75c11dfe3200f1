/*
 * Small value types for whether a controller or window is active and focused, built through named
 * constexpr makers and compared field by field, plus a replaceable holder for the current window's
 * name.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Imra::SimpleUi {

struct UiControllerState {
    bool IsActive = false;
    bool InFocus = false;
    std::int32_t Order = 0;

    static constexpr UiControllerState Inactive() { return {false, false, 0}; }
    // Active here implies focus. Order takes part in equality, so GetActive(1) and GetActive(2)
    // are different states.
    static constexpr UiControllerState GetActive(std::int32_t order) { return {true, true, order}; }

    friend bool operator==(const UiControllerState&, const UiControllerState&) = default;
};

struct UiWindowState {
    bool IsActive = false;
    bool InFocus = false;

    static constexpr UiWindowState IsActiveAndFocus() { return {true, true}; }
    // An open window that has lost focus; the makers offer no state with focus but without
    // activity.
    static constexpr UiWindowState IsActiveNotFocus() { return {true, false}; }
    static constexpr UiWindowState NotActiveNotFocus() { return {false, false}; }

    friend bool operator==(const UiWindowState&, const UiWindowState&) = default;
};

class IWindowState {
public:
    virtual ~IWindowState() = default;
    virtual const std::string& CurrentWindowName() const = 0;
    virtual void CurrentWindowName(std::string name) = 0;
};

// A plain holder of the current window's name.
class WindowState final : public IWindowState {
public:
    // The reference is to the stored string, so it shows the new name after the next set; copy it
    // to keep the old one.
    const std::string& CurrentWindowName() const override { return _currentWindowName; }
    void CurrentWindowName(std::string name) override { _currentWindowName = std::move(name); }

private:
    std::string _currentWindowName;
};

} // namespace Imra::SimpleUi
