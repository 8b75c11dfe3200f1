/*
 * Names the message handlers for the scene installers, together with the need-item processor and
 * two offer windows. A scene has to bind a handler for each type posted in it, because
 * DeferredMessageHandlerProvider throws for a type it cannot find, unless the message is
 * self-sufficient.
 */
#pragma once

// The deferred message handlers and the least windows and prompt they open, as the scene
// installers bind them. The composition includes this file into its registry.

#include "composition/catalog/Installable.h"
#include "progression/quests/deferred/handlers/EffectDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/OfferWindows.h"
#include "progression/quests/deferred/handlers/OpenNeedCraftItemProcessor.h"
#include "progression/quests/deferred/handlers/RateUsDeferredMessageHandler.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"

VARNHOLT_INSTALLABLE("PopupDeferredMessageHandler", Ecs::DeferredMessage::PopupDeferredMessageHandler);
VARNHOLT_INSTALLABLE("PopupGenericDeferredMessageHandler", Ecs::DeferredMessage::PopupGenericDeferredMessageHandler);
VARNHOLT_INSTALLABLE("ShopDeferredMessageHandler", Ecs::DeferredMessage::ShopDeferredMessageHandler);
VARNHOLT_INSTALLABLE("MotorcycleDeferredHandler", Ecs::DeferredMessage::MotorcycleDeferredHandler);
VARNHOLT_INSTALLABLE("RateUsDeferredMessageHandler", Ecs::DeferredMessage::RateUsDeferredMessageHandler);
// This handler and the next two learn from OnWindowChange whether a main window is on top. They
// have to be bound as window listeners too, or their Accept stays false.
VARNHOLT_INSTALLABLE("ConvoyFailDeferredMessageHandler", Ecs::DeferredMessage::ConvoyFailDeferredMessageHandler);
VARNHOLT_INSTALLABLE("NoFreeSpaceDeferredMessageHandler", Ecs::DeferredMessage::NoFreeSpaceDeferredMessageHandler);
// Holds a reference to OpenNeedCraftItemProcessor, which is bound below for it.
VARNHOLT_INSTALLABLE("OpenNeedCraftDeferredMessageHandler", Ecs::DeferredMessage::OpenNeedCraftDeferredMessageHandler);
// Accepted at once whatever window is open, as is the sound handler after it.
VARNHOLT_INSTALLABLE("LevelUpDeferredMessageHandler", Ecs::DeferredMessage::LevelUpDeferredMessageHandler);
VARNHOLT_INSTALLABLE("SoundDeferredMessageHandler", Ecs::DeferredMessage::SoundDeferredMessageHandler);
VARNHOLT_INSTALLABLE("OpenNeedCraftItemProcessor", Ecs::DeferredMessage::OpenNeedCraftItemProcessor);
VARNHOLT_INSTALLABLE("RateUsWindow", Ui::Offers::RateUsWindow);
VARNHOLT_INSTALLABLE("MotorcycleOfferWindow", Ui::Offers::MotorcycleOfferWindow);
