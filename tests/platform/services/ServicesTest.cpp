// The small phone services: the clipboard, sign-in and its status, the review prompt's outcomes,
// and what the analytics and attribution recorders keep.
#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/Clipboard.h"
#include "support/platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Services::ESignInResult;

// Puts the phone services through their public calls and checks what they hand back or record. The
// scripted services leave a request pending until the test answers it, so the state before and
// after an answer can both be checked. The headless ones answer inside the call itself, which is
// why their results are read on the very next line. The analytics and attribution recorders add
// one entry per call, and the tests read those entries by position, so a call inserted in between
// shifts the later indices.
TEST(Clipboard, RoundTripsText) {
    Platform::Services::HeadlessClipboard clipboard;
    EXPECT_EQ(clipboard.GetText(), "");
    clipboard.SetText("VARN-1234 ❄");
    EXPECT_EQ(clipboard.GetText(), "VARN-1234 ❄");
}

TEST(GameServices, StatusChangesFollowSignInAndSignOut) {
    Support::Services::ScriptedGameServices services;
    std::vector<bool> status;
    std::vector<ESignInResult> answers;
    // The listener is added before the first sign-in so that no change is missed.
    services.OnStatusChanged([&](bool signedIn) { status.push_back(signedIn); });
    services.SignIn([&](ESignInResult result) { answers.push_back(result); });
    services.SignIn([&](ESignInResult result) { answers.push_back(result); });
    // Two sign-ins are waiting here and each answer settles one of them, so answers ends with two
    // results rather than four. A cancelled sign-in leaves the player signed out and reports no
    // status change.
    services.Respond(ESignInResult::Cancelled);
    EXPECT_FALSE(services.IsSignedIn());
    EXPECT_EQ(services.PlayerId(), "");
    services.Respond(ESignInResult::Success, "g-77");
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(services.PlayerId(), "g-77");
    services.SignOut();
    // Signing out twice must report one change: status stays at true, false.
    services.SignOut();
    EXPECT_EQ(answers, (std::vector<ESignInResult>{ESignInResult::Cancelled, ESignInResult::Success}));
    EXPECT_EQ(status, (std::vector<bool>{true, false}));
    // Headless there are no game services: every sign-in fails.
    Platform::Services::HeadlessGameServices headless(Platform::Services::EGameServicesKind::Ios);
    // Starts as the opposite of what is expected, so the check fails if the callback has not run
    // by the time the call returns.
    ESignInResult result = ESignInResult::Success;
    headless.SignInSilently([&](ESignInResult r) { result = r; });
    EXPECT_EQ(result, ESignInResult::Failure);
    EXPECT_EQ(headless.Kind(), Platform::Services::EGameServicesKind::Ios);
}

TEST(ReviewManager, EachStepEndsWithItsErrorCode) {
    Support::Services::ScriptedReviewManager manager;
    // The handle is kept and read again later: FinishRequest completes this same object.
    const auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->done);
    manager.FinishRequest(Platform::Services::EReviewErrorCode::NoError, 5);
    // Fatal, because the result is passed on in the next step and means nothing before the request
    // is done.
    ASSERT_TRUE(request->done);
    const auto launch = manager.LaunchReviewFlow(request->result);
    manager.FinishLaunch(Platform::Services::EReviewErrorCode::ErrorLaunchingFlow);
    // The 5 given to FinishRequest came back as the request's result and must reach the launch
    // unchanged.
    EXPECT_EQ(manager.launchedWith, std::vector<int>{5});
    EXPECT_EQ(Platform::Services::ToString(launch->error), "ErrorLaunchingFlow");
    Platform::Services::HeadlessReviewManager headless;
    const auto info = headless.RequestReviewFlow();
    EXPECT_TRUE(info->done);
    EXPECT_EQ(info->error, Platform::Services::EReviewErrorCode::NoError);
    EXPECT_TRUE(headless.LaunchReviewFlow(info->result)->done);
    EXPECT_EQ(headless.Launched(), 1);
}

TEST(ProductAnalytics, TheRecorderKeepsEventsSessionsAndErrorsInOrder) {
    Platform::Analytics::HeadlessProductAnalytics sdk("device-9");
    sdk.Activate({"secret-key", 30, false, true, true, false});
    sdk.ReportEvent("RateUs", {{"Show1", {{"Open", 1}}}});
    sdk.PauseSession();
    // Reported while the session is paused and still recorded, between pause and resume.
    sdk.ReportError("Exception", "boom");
    sdk.ResumeSession();
    sdk.ReportRevenue({1.99, "EUR", "coins_100", 1, "receipt", "sig", "t-1", ""});
    sdk.ReportAdRevenue({0.02, "USD", "mediation"});
    sdk.SetStatisticsSending(false);
    std::vector<std::string> kinds;
    for (const auto& entry : sdk.Entries()) kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"activate", "event", "pause", "error", "resume", "revenue", "ad revenue",
                                               "statistics"}));
    EXPECT_EQ(sdk.Entries()[1].data["Show1"]["Open"], 1);
    // Searches the whole dumped entry, so the key is found under whatever field it might be
    // stored.
    EXPECT_EQ(sdk.Entries()[0].data.dump().find("secret-key"), std::string::npos) << "the key is not kept";
    std::string id;
    sdk.RequestDeviceId([&](const std::string& answer, const std::optional<std::string>&) { id = answer; });
    EXPECT_EQ(id, "device-9");
    sdk.Reset();
    EXPECT_TRUE(sdk.Entries().empty());
}

TEST(Attribution, TheRecorderKeepsWhatWasSent) {
    Platform::Services::RecordingAttributionSdk sdk;
    sdk.SetDebugLog(false);
    sdk.Initialize("key", "42");
    sdk.Start();
    sdk.Event("tutorial_complete", {{"step", "7"}});
    sdk.Revenue("purchase", 4.99, "USD", {});
    sdk.StartAdRevenue();
    sdk.LogAdRevenue("mediation", 1, 0.01, "USD", {});
    // Every call above counts, the debug log switch included: that is entry 0, Initialize 1, Event
    // 3 and LogAdRevenue 6. Fatal, since the lines below index the list.
    ASSERT_EQ(sdk.Entries().size(), 7u);
    EXPECT_EQ(sdk.Entries()[1].parameters[0].second, "42");
    EXPECT_EQ(sdk.Entries()[3].parameters[0].second, "7");
    EXPECT_EQ(sdk.Entries()[6].kind, "ad revenue");
    // The whole number 1 is kept as text.
    EXPECT_EQ(sdk.Entries()[6].parameters[0].second, "1");
}

} // namespace
