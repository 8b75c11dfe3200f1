#pragma once

// The advert area's classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "economy/adverts/AdNetworkSettings.h"
#include "economy/adverts/AdvertisePaidHandlers.h"
#include "economy/adverts/CheckInterstitialAllowanceSystem.h"
#include "economy/adverts/MainAudioMixerController.h"
#include "economy/adverts/MediationAdvertise.h"
#include "economy/adverts/MediationRewarded.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"

VARNHOLT_INSTALLABLE("MediationAdvertise", Advertising::Mediation::MediationAdvertise);
VARNHOLT_INSTALLABLE("MediationRewarded", Advertising::Mediation::MediationRewarded);
VARNHOLT_INSTALLABLE("DefaultAdvertisePaidHandler", Advertising::DefaultAdvertisePaidHandler);
VARNHOLT_INSTALLABLE("RewardedAdvertiseProvider", TradeImplementation::RewardedAdvertiseProvider);
VARNHOLT_INSTALLABLE("AdvertiseProvider", TradeImplementation::AdvertiseProvider);
VARNHOLT_INSTALLABLE("CheckInterstitialAllowanceSystem", Ecs::Shared::CheckInterstitialAllowanceSystem);
VARNHOLT_INSTALLABLE("Advertising.AdNetwork.AdNetworkSettings", Advertising::AdNetwork::AdNetworkSettings);
VARNHOLT_INSTALLABLE("Advertising.Mediation.MediationAdvertise.Settings",
                     Advertising::Mediation::MediationAdvertise::Settings);
// Until the sound subsystem's controller over the mixer asset lands.
VARNHOLT_INSTALLABLE("MainAudioMixerController", Audio::Controllers::MainAudioMixerController);
