#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "services/localization/IBbCodeFormatter.h"

#include <string>
#include <vector>

namespace Ecs::Umpire {

// What LifestealSystem keeps.
struct LifestealSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
    ::Zelk::BbCode::IBbCodeFormatter& _formatter;
};

// Turns each amount of a creature's lifesteal queue into a health modification and a floating
// heal message over its body, then empties the queue. A creature without a body still heals; only
// its messages are skipped.
class LifestealSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                              private Platform::Di::Keeps<LifestealSystemNeeds> {
public:
    LifestealSystem(const LifestealSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    void ShowHeal(const GameEntity& body, float amount);
    WorldCanvasEntity& TakeMessage();

    Platform::Ecs::Group<WorldCanvasEntity>& _recycled;
    std::vector<WorldCanvasEntity*> _buffer;
    // The label is built here, emptied after each use.
    std::string _text;
};

} // namespace Ecs::Umpire
