#pragma once

#include "platform/di/Injection.h"
#include "ui/controls/ADoubleAxis.h"

class GameContext;

namespace Ui::Controls {

// What MoveDoubleAxis keeps.
struct MoveDoubleAxisNeeds {
    GameContext& _game;
};

// The movement joystick's two axes, turned into world directions for the camera (x along world x,
// y along world z); the player's movement system reads them every frame. A held joystick steers
// only while there is a player who is neither paused nor attacking; a forced set (the release)
// always goes through, but nothing moves without a camera to turn by.
class MoveDoubleAxis final : public ADoubleAxis, private Platform::Di::Keeps<MoveDoubleAxisNeeds> {
public:
    struct Settings : ADoubleAxis::Settings {};

    using Injection = Platform::Di::Interfaces<IDoubleAxis>;

    MoveDoubleAxis(const MoveDoubleAxisNeeds& needs, const Settings& settings) : ADoubleAxis(settings), Keeps(needs) {}

    void Set(float x, float y, bool force) override;
};

} // namespace Ui::Controls
