#pragma once

#include "platform/ads/IMediation.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Support::Ads {

// Writes down every event a mediation raises, in order, as a wrapper would hear them: "initialized",
// "available" / "unavailable", "opened", "clicked", "started", "ended", "rewarded", "closed",
// "show failed", and "impression <network>[ <revenue>]". Main thread only, impressions included;
// it stops listening when it goes.
class MediationLog {
public:
    explicit MediationLog(Platform::Ads::IMediation& mediation) : _mediation(mediation) {
        Listen(mediation.OnInitializationCompleted(), "initialized");
        _availability = mediation.OnRewardedVideoAvailabilityChanged().Subscribe(
            [this](bool available) { heard.emplace_back(available ? "available" : "unavailable"); });
        Listen(mediation.OnRewardedVideoOpened(), "opened");
        Listen(mediation.OnRewardedVideoClicked(), "clicked");
        Listen(mediation.OnRewardedVideoStarted(), "started");
        Listen(mediation.OnRewardedVideoEnded(), "ended");
        Listen(mediation.OnRewardedVideoRewarded(), "rewarded");
        Listen(mediation.OnRewardedVideoClosed(), "closed");
        Listen(mediation.OnRewardedVideoShowFailed(), "show failed");
        _impression = mediation.OnImpressionSucceeded().Subscribe([this](const Platform::Ads::ImpressionData& data) {
            std::ostringstream text;
            text << "impression " << data.AdNetwork;
            if (data.Revenue) text << ' ' << *data.Revenue;
            heard.push_back(text.str());
        });
    }
    ~MediationLog() {
        for (auto& [event, token] : _plain) event->Unsubscribe(token);
        _mediation.OnRewardedVideoAvailabilityChanged().Unsubscribe(_availability);
        _mediation.OnImpressionSucceeded().Unsubscribe(_impression);
    }
    MediationLog(const MediationLog&) = delete;
    MediationLog& operator=(const MediationLog&) = delete;

    // What was heard since the last call, and forgets it.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;

private:
    void Listen(Platform::Event<>& event, const char* name) {
        _plain.emplace_back(&event, event.Subscribe([this, name] { heard.emplace_back(name); }));
    }

    Platform::Ads::IMediation& _mediation;
    std::vector<std::pair<Platform::Event<>*, Platform::Event<>::Token>> _plain;
    Platform::Event<bool>::Token _availability = 0;
    Platform::Ads::ImpressionEvent::Token _impression = 0;
};

} // namespace Support::Ads
