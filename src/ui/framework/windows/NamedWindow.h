#pragma once

#include "ui/framework/windows/AWindow.h"

#include <string>
#include <utility>

namespace Tarvesk::Windows {

// A window under the name it is given, over AWindow or APrebuildWindow: what a small screen that
// only lists its panels needs besides its AddControllers.
template <typename TBase = AWindow>
class NamedWindow : public TBase {
public:
    const std::string& Name() const override { return _name; }

protected:
    explicit NamedWindow(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

} // namespace Tarvesk::Windows
