#pragma once

// The window of the execution scene: while a finishing blow plays, the interface shows only the
// movie-mode panel. For now its least form, under its name and without the panel.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

namespace Ui {

class MovieModeWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;

    MovieModeWindow() : Tarvesk::Windows::StandInWindow<>("MovieMode") {}
};

} // namespace Ui
