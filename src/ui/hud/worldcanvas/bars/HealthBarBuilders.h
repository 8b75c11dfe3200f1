#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <optional>

namespace Zelk::Localization {
class ILocalization;
}

namespace Ecs::WorldCanvas {

// One step of making a creature's health bar: each adds what it knows of the creature (the bar's
// Owner, in the Game and Umpire contexts) to the new bar. Applied in binding order.
class IHealthBarBuilder {
public:
    virtual void Build(WorldCanvasEntity& bar) = 0;

protected:
    ~IHealthBarBuilder() = default;
};

// Red when the player and the creature are hostile to each other either way, else light green;
// none without a player.
std::optional<Ui::Styles::ETextType> HealthBarColor(GameContext& game, const GameEntity& creature);

// What VisibleTypeHealthBarBuilder keeps.
struct VisibleTypeHealthBarBuilderNeeds {
    GameContext& _game;
};

// A creature whose bar is always shown gets ForceVisible.
class VisibleTypeHealthBarBuilder final : public IHealthBarBuilder,
                                          private Platform::Di::Keeps<VisibleTypeHealthBarBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHealthBarBuilder>;
    using Keeps::Keeps;
    void Build(WorldCanvasEntity& bar) override;
};

// What NpcHealthBarBuilder keeps.
struct NpcHealthBarBuilderNeeds {
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
    const Zelk::Localization::ILocalization& _localization;
};

// A named creature's bar shows its name: the one stored for its character (the dog can be renamed),
// else the text of its Name key.
class NpcHealthBarBuilder final : public IHealthBarBuilder, private Platform::Di::Keeps<NpcHealthBarBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHealthBarBuilder>;
    using Keeps::Keeps;
    void Build(WorldCanvasEntity& bar) override;
};

// What EnemiesHealthBarBuilder keeps.
struct EnemiesHealthBarBuilderNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
};

// An unnamed creature's bar shows its level, from its buffed sheet. A creature without one gets no
// level and one error naming it.
class EnemiesHealthBarBuilder final : public IHealthBarBuilder,
                                      private Platform::Di::Keeps<EnemiesHealthBarBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHealthBarBuilder>;
    using Keeps::Keeps;
    void Build(WorldCanvasEntity& bar) override;
};

// What ColorHealthBarBuilder keeps.
struct ColorHealthBarBuilderNeeds {
    GameContext& _game;
};

// The bar's colour by the hostility between the creature and the player.
class ColorHealthBarBuilder final : public IHealthBarBuilder, private Platform::Di::Keeps<ColorHealthBarBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHealthBarBuilder>;
    using Keeps::Keeps;
    void Build(WorldCanvasEntity& bar) override;
};

} // namespace Ecs::WorldCanvas
