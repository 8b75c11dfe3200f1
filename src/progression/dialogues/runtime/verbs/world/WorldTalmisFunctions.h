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

// What IsInRoomTalmisFunction keeps.
struct IsInRoomTalmisFunctionNeeds {
    GameContext& _game;
    StructureContext& _structures;
};

// "IsInRoom" (creature name, room name): the room the creature stands in has that name.
class IsInRoomTalmisFunction final : public ATalmisFunction, private Platform::Di::Keeps<IsInRoomTalmisFunctionNeeds> {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit IsInRoomTalmisFunction(const IsInRoomTalmisFunctionNeeds& needs)
        : ATalmisFunction("IsInRoom"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;
};

// What IsCurrentLocationTalmisFunction keeps.
struct IsCurrentLocationTalmisFunctionNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// "IsCurrentLocation" (location id): exactly the player's location; bare names are not completed.
class IsCurrentLocationTalmisFunction final : public ATalmisFunction,
                                              private Platform::Di::Keeps<IsCurrentLocationTalmisFunctionNeeds> {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit IsCurrentLocationTalmisFunction(const IsCurrentLocationTalmisFunctionNeeds& needs)
        : ATalmisFunction("IsCurrentLocation"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;
};

// What ChangePresetTalmisFunction keeps.
struct ChangePresetTalmisFunctionNeeds {
    ::Shared::MapContextProvider& _map;
};

// "ChangePreset" (location, preset): the preset the location is built with next time; "Default"
// unless exactly two arguments are given.
class ChangePresetTalmisFunction final : public ATalmisFunction,
                                         private Platform::Di::Keeps<ChangePresetTalmisFunctionNeeds> {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit ChangePresetTalmisFunction(const ChangePresetTalmisFunctionNeeds& needs)
        : ATalmisFunction("ChangePreset"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;
};

// What SetOperateTalmisFunction keeps.
struct SetOperateTalmisFunctionNeeds {
    StructureContext& _structures;
};

// "SetOperate" (structure name, operate flag, on).
class SetOperateTalmisFunction final : public ATalmisFunction,
                                       private Platform::Di::Keeps<SetOperateTalmisFunctionNeeds> {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit SetOperateTalmisFunction(const SetOperateTalmisFunctionNeeds& needs)
        : ATalmisFunction("SetOperate"), Keeps(needs) {}

    // The flags a script may name, None to Hidden; any other word is refused.
    static Ecs::Structures::EStructureOperate GetOperateType(std::string_view word);

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;
};

// What SetSignalTalmisFunction keeps.
struct SetSignalTalmisFunctionNeeds {
    StructureContext& _structures;
};

// "SetSignal" (structure name, signal).
class SetSignalTalmisFunction final : public ATalmisFunction,
                                      private Platform::Di::Keeps<SetSignalTalmisFunctionNeeds> {
public:
    using Injection = WorldSceneVerbInterfaces;

    explicit SetSignalTalmisFunction(const SetSignalTalmisFunctionNeeds& needs)
        : ATalmisFunction("SetSignal"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const WorldSceneVerbValues& values) override;
};

} // namespace Dialogs
