#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

namespace Ui::Store {

// The full-screen background of the shop screens and the fullscreen popups; its view is all it has.
class OrganizerBackgroundPanel final : public Tarvesk::Windows::APanelBuilder {
public:
};

} // namespace Ui::Store
