#pragma once

// The two settings assets of the advert service as content: the mediation SDK's application keys
// and the second network's rewarded units.

#include "economy/adverts/AdNetworkSettings.h"
#include "economy/adverts/MediationAdvertise.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Advertising {

struct AdvertSettings {
    static constexpr std::string_view FileName = "adverts.json";

    std::shared_ptr<Mediation::MediationAdvertise::Settings> Mediation;
    std::shared_ptr<AdNetwork::AdNetworkSettings> AdNetwork;

    // {"Mediation": {"Android", "Ios"}, "AdNetwork": {"RewardedTestAndroid", "RewardedTestIos",
    // "Android": {"AdRewarded"}, "Ios": {"AdRewarded"}}}, every field required. A fault throws a data
    // error naming the file and the field.
    static AdvertSettings Read(const nlohmann::json& document, const std::string& fileName);
    static AdvertSettings Load(const std::filesystem::path& file);
};

} // namespace Advertising
