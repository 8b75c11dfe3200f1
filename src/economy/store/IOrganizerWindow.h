#pragma once

namespace Ui::Organizers {

// Marks the full-screen organizer windows (inventory, blueprints, quests, the shop and the like):
// the shop is not stacked over one of them.
class IOrganizerWindow {
public:
    virtual ~IOrganizerWindow() = default;
};

} // namespace Ui::Organizers
