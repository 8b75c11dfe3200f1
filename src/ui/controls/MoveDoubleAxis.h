#pragma once

#include "platform/di/Injection.h"
#include "ui/controls/ADoubleAxis.h"

class GameContext;

namespace Ui::Controls {

// The movement joystick's two axes, turned into world directions for the camera (x along world x,
// y along world z); the player's movement system reads them every frame. A held joystick steers
// only while there is a player who is neither paused nor attacking; a forced set (the release)
// always goes through, but nothing moves without a camera to turn by.
class MoveDoubleAxis final : public ADoubleAxis {
public:
    struct Settings : ADoubleAxis::Settings {};

    using Injection = Platform::Di::Interfaces<IDoubleAxis>;

    MoveDoubleAxis(GameContext& game, const Settings& settings) : ADoubleAxis(settings), _game(game) {}

    void Set(float x, float y, bool force) override;

private:
    GameContext& _game;
};

} // namespace Ui::Controls
