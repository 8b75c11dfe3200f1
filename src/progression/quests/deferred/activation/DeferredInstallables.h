/*
 * Pairs a name with each class the deferred queue runs on, from counting delays and switching the
 * queue on to choosing a message and routing it to its handler.
 */
#pragma once

// The deferred queue's bindable classes, as the scene installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "progression/quests/deferred/DeferredMessageDestroyedSystem.h"
#include "progression/quests/deferred/DeferredMessageInitializer.h"
#include "progression/quests/deferred/UpdateMessageDelaySystem.h"
#include "progression/quests/deferred/activation/ActivateDeferredMessageSystem.h"
#include "progression/quests/deferred/activation/DeferredActivateProcessors.h"
#include "progression/quests/deferred/activation/DeferredMessageHandlerProvider.h"

VARNHOLT_INSTALLABLE("DeferredMessageInitializer", Ecs::DeferredMessage::DeferredMessageInitializer);
VARNHOLT_INSTALLABLE("UpdateMessageDelaySystem", Ecs::DeferredMessage::UpdateMessageDelaySystem);
// This class and the next both end in ActivateQueue; they differ only in the event they listen to.
VARNHOLT_INSTALLABLE("GameplayDeferredActivateProcessor", Ecs::DeferredMessage::GameplayDeferredActivateProcessor);
VARNHOLT_INSTALLABLE("MapDeferredActivateProcessor", Ecs::DeferredMessage::MapDeferredActivateProcessor);
// Holds a DeferredMessageHandlerProvider by reference, so a scene that binds this system needs the
// provider bound as well.
VARNHOLT_INSTALLABLE("ActivateDeferredMessageSystem", Ecs::DeferredMessage::ActivateDeferredMessageSystem);
VARNHOLT_INSTALLABLE("DeferredMessageHandlerProvider", Ecs::DeferredMessage::DeferredMessageHandlerProvider);
VARNHOLT_INSTALLABLE("DeferredMessageDestroyedSystem", Ecs::DeferredMessage::DeferredMessageDestroyedSystem);
