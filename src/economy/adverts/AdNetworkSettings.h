#pragma once

#include <string>

namespace Advertising::AdNetwork {

struct AdNetworkEntrySettings {
    std::string AdRewarded;
};

// The rewarded unit ids of the second advertising network, per platform, and its test units.
struct AdNetworkSettings {
    std::string RewardedTestAndroid;
    std::string RewardedTestIos;
    AdNetworkEntrySettings Android;
    AdNetworkEntrySettings Ios;

    // A debug build shows the network's test unit, a release build the game's own.
    const std::string& GetRewardedId(bool isDebugBuild) const {
        return isDebugBuild ? RewardedTestAndroid : Android.AdRewarded;
    }
};

} // namespace Advertising::AdNetwork
