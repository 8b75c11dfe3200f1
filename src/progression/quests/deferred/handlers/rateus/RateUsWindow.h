#pragma once

// The rate-us prompt: the common background, then the stars' panel. It opens without an argument.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <string>

namespace Ui::RateUs {

class RateUsWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "RateUs";
};

} // namespace Ui::RateUs
