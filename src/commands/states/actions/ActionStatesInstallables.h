/*
 * Lists types for the composition, pairing a string with a class on each line. The list runs from
 * the check and bookkeeping states through sound and animation to the helpers at the end. The
 * entries stand outside any namespace, so the classes are written with their namespaces, and the
 * headers above supply their declarations.
 */
#pragma once

// The check, bookkeeping, sound and animation states, as the gameplay scene binds them, with the
// least forms of the tables and the log builder they use. The composition includes this file into
// its registry.

#include "commands/states/actions/AnimationStates.h"
#include "commands/states/actions/BookkeepingStates.h"
#include "commands/states/actions/CheckStates.h"
#include "commands/states/actions/SoundStates.h"
#include "composition/catalog/Installable.h"
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/AgentSounds.h"
#include "ui/hud/ActionLogMessageBuilder.h"

// The string repeats the class name without its namespace. RegisterActionStates uses the same
// string for this type, so a rename has to be made in both places to keep them alike.
VARNHOLT_INSTALLABLE("CheckActionCostHumanState", Ecs::Humans::States::CheckActionCostHumanState);
VARNHOLT_INSTALLABLE("CompleteActionHumanState", Ecs::Humans::States::CompleteActionHumanState);
VARNHOLT_INSTALLABLE("LogActionHumanState", Ecs::Humans::States::LogActionHumanState);
VARNHOLT_INSTALLABLE("IncrementStatisticsHumanState", Ecs::Humans::States::IncrementStatisticsHumanState);
VARNHOLT_INSTALLABLE("AnalyticsHumanState", Ecs::Humans::States::AnalyticsHumanState);
VARNHOLT_INSTALLABLE("CheckStationBuiltHumanState", Ecs::Humans::States::CheckStationBuiltHumanState);
VARNHOLT_INSTALLABLE("CheckResourceStructureUsedHumanState", Ecs::Humans::States::CheckResourceStructureUsedHumanState);
VARNHOLT_INSTALLABLE("SoundPlayHumanState", Ecs::Humans::States::SoundPlayHumanState);
VARNHOLT_INSTALLABLE("SoundPlayAgentHumanState", Ecs::Humans::States::SoundPlayAgentHumanState);
VARNHOLT_INSTALLABLE("CreateNoiseSourceHumanState", Ecs::Humans::States::CreateNoiseSourceHumanState);
VARNHOLT_INSTALLABLE("AnimationHumanState", Ecs::Humans::States::AnimationHumanState);
VARNHOLT_INSTALLABLE("AnimationNoPauseHumanState", Ecs::Humans::States::AnimationNoPauseHumanState);
VARNHOLT_INSTALLABLE("AnimationLongHumanState", Ecs::Humans::States::AnimationLongHumanState);
VARNHOLT_INSTALLABLE("AnimationLongPlainHumanState", Ecs::Humans::States::AnimationLongPlainHumanState);
VARNHOLT_INSTALLABLE("PlayLongAnimationHumanState", Ecs::Humans::States::PlayLongAnimationHumanState);
VARNHOLT_INSTALLABLE("PlayLoopedAnimationHumanState", Ecs::Humans::States::PlayLoopedAnimationHumanState);
VARNHOLT_INSTALLABLE("WaitAnimationHumanState", Ecs::Humans::States::WaitAnimationHumanState);
// From here on the entries are not command states but classes from other namespaces, listed by the
// same macro under their short names.
VARNHOLT_INSTALLABLE("ActionSounds", Ecs::Sound::ActionSounds);
VARNHOLT_INSTALLABLE("AgentSounds", Ecs::Sound::AgentSounds);
// This one comes from the interface code and is not among the types RegisterActionStates adds.
VARNHOLT_INSTALLABLE("ActionLogMessageBuilder", Ui::Hud::ActionLogMessageBuilder);
