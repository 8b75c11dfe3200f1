#pragma once

// The verbs over the world around the player: rooms, the current location, a location's next
// preset, and the operate flags and signal of structures.

#include "core/strategies/OperateFlags.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"

#include <string_view>
#include <vector>

class GameContext;
class StructureContext;

namespace Shared {
class MapContextProvider;
class SharedContextProvider;
} // namespace Shared

namespace Dialogs {

using WorldSceneVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using WorldSceneVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// "IsInRoom" (creature name, room name): the room the creature stands in has that name.
class IsInRoomTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldSceneVerbInterfaces;

    IsInRoomTalmisFunction(GameContext& game, StructureContext& structures)
        : ATalmisFunction("IsInRoom"), _game(game), _structures(structures) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;

private:
    GameContext& _game;
    StructureContext& _structures;
};

// "IsCurrentLocation" (location id): exactly the player's location; bare names are not completed.
class IsCurrentLocationTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit IsCurrentLocationTalmisFunction(::Shared::SharedContextProvider& shared)
        : ATalmisFunction("IsCurrentLocation"), _shared(shared) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;

private:
    ::Shared::SharedContextProvider& _shared;
};

// "ChangePreset" (location, preset): the preset the location is built with next time; "Default"
// unless exactly two arguments are given.
class ChangePresetTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit ChangePresetTalmisFunction(::Shared::MapContextProvider& map)
        : ATalmisFunction("ChangePreset"), _map(map) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;

private:
    ::Shared::MapContextProvider& _map;
};

// "SetOperate" (structure name, operate flag, on).
class SetOperateTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit SetOperateTalmisFunction(StructureContext& structures)
        : ATalmisFunction("SetOperate"), _structures(structures) {}

    // The flags a script may name, None to Hidden; any other word is refused.
    static Ecs::Structures::EStructureOperate GetOperateType(std::string_view word);

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;

private:
    StructureContext& _structures;
};

// "SetSignal" (structure name, signal).
class SetSignalTalmisFunction final : public ATalmisFunction {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit SetSignalTalmisFunction(StructureContext& structures)
        : ATalmisFunction("SetSignal"), _structures(structures) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;

private:
    StructureContext& _structures;
};

} // namespace Dialogs
