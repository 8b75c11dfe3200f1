#pragma once

// Least stand-in until the window stack lands: it keys windows by their run-time type.

#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Ui {

// The run-time type of a window class; empty names no window.
class WindowTypeKey {
public:
    WindowTypeKey() = default;

    template <typename TWindow>
    static WindowTypeKey Of() {
        return WindowTypeKey(std::type_index(typeid(TWindow)));
    }

    bool IsEmpty() const { return !_type.has_value(); }
    template <typename TWindow>
    bool Is() const {
        return _type && *_type == std::type_index(typeid(TWindow));
    }
    // The compiler's name of the type; for logs only.
    std::string Name() const { return _type ? _type->name() : std::string(); }

    friend bool operator==(const WindowTypeKey&, const WindowTypeKey&) = default;

private:
    explicit WindowTypeKey(std::type_index type) : _type(type) {}

    std::optional<std::type_index> _type;
};

} // namespace Ui
