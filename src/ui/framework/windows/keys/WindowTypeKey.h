#pragma once

#include "platform/core/TypeText.h"

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

namespace Ui {

// The run-time type of a window class: the window stack keys its windows by it, and a deferred
// message names the window it opens by it. Empty names no window.
class WindowTypeKey {
public:
    WindowTypeKey() = default;

    template <typename TWindow>
    static WindowTypeKey Of() {
        return WindowTypeKey(typeid(TWindow));
    }
    // The concrete class of a window object.
    template <typename TWindow>
    static WindowTypeKey OfObject(const TWindow& window) {
        return WindowTypeKey(typeid(window));
    }

    bool IsEmpty() const { return _type == nullptr; }
    template <typename TWindow>
    bool Is() const {
        return _type != nullptr && *_type == typeid(TWindow);
    }
    // The class's full name ("Ui::Hud::HudWindow"); empty for an empty key. For messages only.
    std::string Name() const { return _type != nullptr ? Platform::TypeText(*_type) : std::string(); }

    friend bool operator==(const WindowTypeKey& a, const WindowTypeKey& b) {
        if (a._type == nullptr || b._type == nullptr) return a._type == b._type;
        return *a._type == *b._type;
    }
    std::size_t Hash() const { return _type != nullptr ? _type->hash_code() : 0; }

private:
    explicit WindowTypeKey(const std::type_info& type) : _type(&type) {}

    const std::type_info* _type = nullptr; // type_info objects live for the whole run
};

} // namespace Ui

template <>
struct std::hash<Ui::WindowTypeKey> {
    std::size_t operator()(const Ui::WindowTypeKey& key) const noexcept { return key.Hash(); }
};
