#pragma once

// Control of another creature with a state machine, and back to the player's own.

#include "core/ids/InstanceId.h"
#include "creatures/IOnCreatePlayerListener.h"
#include "debug/cheats/CheatConfig.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <cstdint>
#include <optional>
#include <string_view>

class FsmContext;
class GameContext;

namespace Ui::Cheats {

class TakeControlCheat final : public ICheat, public Ecs::Games::IOnCreatePlayerListener {
public:
    using Injection = Platform::Di::Interfaces<ICheat, Ecs::Games::IOnCreatePlayerListener>;

    static constexpr std::string_view Name = "Ui.Cheats.TakeControlCheat";

    TakeControlCheat(FsmContext& fsm, GameContext& game);

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The player's creature as it was made: the one control goes back to.
    void OnCreatePlayer() override;

    // The player becomes a creature of its own again and the next creature, by id, the player.
    void GetNew();
    // The creature made as the player is the player again.
    void ReturnControl();

    void SetAsNonPlayer(GameEntity& entity);
    void SetAsPlayer(GameEntity& entity);
    // Every state machine the creature owns, on or off.
    void ToggleFsm(InstanceId id, bool enable);
    // The first creature with a state machine whose id is above the player's, else the first one.
    GameEntity* FindNewTarget(const GameEntity& player);
    // The number of the id's text form ("#" and the number).
    static std::optional<std::int32_t> IdToInt(InstanceId id);

    const std::optional<InstanceId>& OriginalPlayer() const { return _originalPlayer; }

private:
    FsmContext& _fsm;
    GameContext& _game;
    // Made with the cheat, so its order is the order creatures got their brains.
    Platform::Ecs::Group<GameEntity>& _brains;
    std::optional<InstanceId> _originalPlayer;
};

} // namespace Ui::Cheats
