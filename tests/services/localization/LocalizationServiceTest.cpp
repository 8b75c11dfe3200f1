// The language choice, the lookups with their alias step, and the change sequence.
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "services/localization/LanguageDetector.h"
#include "services/localization/LocalizationAliasDatabase.h"
#include "services/localization/LocalizationHandlers.h"
#include "services/localization/LocalizationProvider.h"
#include "services/localization/LocalizationProxy.h"
#include "services/localization/ResourceLocalizationData.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <functional>
#include <string>
#include <vector>

namespace LocalizationServiceTest {
namespace {

using namespace Zelk::Localization;
using Platform::Engine::DeviceLanguage;
using Platform::Engine::SystemLanguage;

class Detection : public ::testing::Test {
protected:
    Detection() {
        bus.DeclareSignal<OnLanguageChangedSignalInternal>().OptionalSubscriber();
        bus.Subscribe<OnLanguageChangedSignalInternal>(
            [this](const OnLanguageChangedSignalInternal& signal) { fired.push_back(signal.Language); });
    }

    LanguageDetector Detector(std::vector<Language> available, SystemLanguage system,
                              LanguageGroups substitutions = LanguageGroups()) {
        data = std::make_unique<LocalizationData>(std::vector<std::string>{}, std::move(available),
                                                  std::vector<TextAtlasElement>{});
        groups = std::make_unique<LanguageGroups>(std::move(substitutions));
        return LanguageDetector({*data, *groups, bus, DeviceLanguage{system}});
    }

    Platform::Di::SignalBus bus{"Test"};
    std::vector<Language> fired;
    std::unique_ptr<LocalizationData> data;
    std::unique_ptr<LanguageGroups> groups;
};

TEST_F(Detection, StartsFromTheDeviceLanguageWithoutASignal) {
    const struct {
        const char* name;
        std::vector<Language> available;
        SystemLanguage system;
        Language expected;
    } cases[] = {
        {"offered as it is", {Language::English, Language::German}, SystemLanguage::German, Language::German},
        {"Ukrainian reads Russian",
         {Language::English, Language::Russian},
         SystemLanguage::Ukrainian,
         Language::Russian},
        {"Russian not offered, in no group", {Language::English}, SystemLanguage::Ukrainian, Language::English},
        {"Dutch reads German", {Language::German}, SystemLanguage::Dutch, Language::German},
        {"no value of its own", {Language::English, Language::French}, SystemLanguage::Hungarian, Language::English},
        {"unknown", {Language::French}, SystemLanguage::Unknown, Language::English},
        {"Chinese Traditional keeps its own",
         {Language::ChineseTraditional},
         SystemLanguage::ChineseTraditional,
         Language::ChineseTraditional},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        LanguageDetector detector = Detector(c.available, c.system);
        EXPECT_EQ(detector.CurrentLanguage(), c.expected);
        EXPECT_TRUE(fired.empty());
    }
}

TEST_F(Detection, ASubstitutionCycleEndsInEnglish) {
    LanguageGroups cycle({{{Language::French}, Language::Spanish}, {{Language::Spanish}, Language::French}});
    EXPECT_EQ(cycle.FindSubstitution(Language::French, {Language::German}), Language::English);
    LanguageDetector detector = Detector({Language::German, Language::English}, SystemLanguage::French, cycle);
    EXPECT_EQ(detector.CurrentLanguage(), Language::English);
}

TEST_F(Detection, StepsWrapAroundAndEverySetFires) {
    const struct {
        const char* name;
        std::vector<Language> available;
        SystemLanguage start;
        bool next;
        Language expected;
    } cases[] = {
        {"next from the last",
         {Language::English, Language::German, Language::French},
         SystemLanguage::French,
         true,
         Language::English},
        {"previous from the first",
         {Language::English, Language::German, Language::French},
         SystemLanguage::English,
         false,
         Language::French},
        {"next, current not offered",
         {Language::German, Language::French},
         SystemLanguage::Italian,
         true,
         Language::German},
        {"previous, current not offered",
         {Language::German, Language::French, Language::Polish},
         SystemLanguage::Italian,
         false,
         Language::French},
        {"previous, one language not current", {Language::German}, SystemLanguage::Italian, false, Language::German},
        {"next, one language", {Language::German}, SystemLanguage::German, true, Language::German},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageDetector detector = Detector(c.available, c.start);
        if (c.start == SystemLanguage::Italian) {
            // Italian is offered by none: the detector lands on English, which none of these offer either.
            ASSERT_EQ(detector.CurrentLanguageIndex(), -1);
        }
        fired.clear();
        if (c.next) {
            detector.NextLanguage();
        } else {
            detector.PreviousLanguage();
        }
        EXPECT_EQ(detector.CurrentLanguage(), c.expected);
        EXPECT_EQ(fired, std::vector<Language>{c.expected});
    }
}

TEST_F(Detection, SetLanguageChecksTheIndex) {
    LanguageDetector detector =
        Detector({Language::English, Language::German, Language::French}, SystemLanguage::English);
    for (int index : {-1, 3}) {
        try {
            detector.SetLanguage(index);
            ADD_FAILURE() << index;
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Language index [" + std::to_string(index) + "] exceeds available languages [0,2]!");
        }
    }
    EXPECT_EQ(detector.CurrentLanguage(), Language::English);
    EXPECT_TRUE(fired.empty());
    detector.SetLanguage(2);
    EXPECT_EQ(detector.CurrentLanguage(), Language::French);
    detector.CurrentLanguage(Language::French); // the same language fires again
    EXPECT_EQ(fired, (std::vector<Language>{Language::French, Language::French}));
}

TEST_F(Detection, StepsWithNoLanguageOfferedFailAsSetLanguageDoes) {
    LanguageDetector detector = Detector({}, SystemLanguage::English);
    EXPECT_EQ(detector.CurrentLanguageIndex(), -1);
    try {
        detector.NextLanguage();
        ADD_FAILURE();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Language index [0] exceeds available languages [0,-1]!");
    }
    try {
        detector.PreviousLanguage();
        ADD_FAILURE();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Language index [-2] exceeds available languages [0,-1]!");
    }
    EXPECT_TRUE(fired.empty());
}

std::string LocalizationServiceTerminated(std::initializer_list<std::string_view> parts) {
    std::string bytes;
    for (std::string_view part : parts) (bytes += part) += '\0';
    return bytes;
}

class Lookup : public ::testing::Test {
protected:
    Lookup() {
        resources.Add("Localization/keys", LocalizationServiceTerminated({"Ui.Title", "ui_title", "Old.Title",
                                                                          "old_title", "Ui.Missing.Not", "x"}));
        resources.Add("Localization/english", LocalizationServiceTerminated({"Title", "Old title", "nope"}));
        data = std::make_unique<ResourceLocalizationData>(ResourceLocalizationDataNeeds{resources});
        provider = std::make_unique<LocalizationProvider>(*data);
        proxy = std::make_unique<LocalizationProxy>(aliases, *provider);
    }
    void LoadEnglish() { data->OnLocalizationChanged(Language::English).Result(); }

    Platform::Engine::MemoryResources resources;
    std::unique_ptr<ResourceLocalizationData> data;
    std::unique_ptr<LocalizationProvider> provider;
    LocalizationAliasDatabase aliases;
    std::unique_ptr<LocalizationProxy> proxy;
};

TEST_F(Lookup, FindAnswersTheTextOrTheKey) {
    EXPECT_TRUE(proxy->Find("Ui.Title").IsAbsent()); // known row, no table yet
    LoadEnglish();
    const struct {
        std::function<LocalizedText()> find;
        const char* expected;
    } cases[] = {
        {[&] { return proxy->Find("Ui.Title"); }, "Title"},
        {[&] { return proxy->Find("Ui", "Title"); }, "Title"},
        {[&] { return proxy->Find("Ui.Nothing"); }, "Ui.Nothing"},
        {[&] { return proxy->Find("Ui", "Missing"); }, "Ui.Missing"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.find().View(), c.expected);
    EXPECT_EQ(proxy->GetId("Ui", "Missing"), "CantFind[Ui.Missing]");
    EXPECT_EQ(proxy->GetId("Ui.Title"), "ui_title");
    EXPECT_EQ(proxy->Get("ui_title").View(), "Title");
    EXPECT_TRUE(proxy->Has("Ui.Title"));
    EXPECT_FALSE(proxy->Has("Ui.Nothing"));
}

// An alias renames a whole key in the one-part forms and a whole domain in the two-part ones;
// ids never go through it.
TEST_F(Lookup, AliasesApplyToTheWholeKeyOrTheDomain) {
    LoadEnglish();
    aliases.Add("Old", "Ui");
    aliases.Add("Alias.Key", "Ui.Title");
    aliases.Add("old_title", "ui_title");
    EXPECT_EQ(proxy->Find("Old", "Title").View(), "Title");
    EXPECT_EQ(proxy->Find("Old.Title").View(), "Old title");
    EXPECT_EQ(proxy->Find("Alias.Key").View(), "Title");
    EXPECT_EQ(proxy->GetId("Old", "Title"), "ui_title");
    EXPECT_EQ(proxy->GetId("Old.Title"), "old_title");
    EXPECT_EQ(proxy->GetId("Alias.Key"), "ui_title");
    EXPECT_TRUE(proxy->Has("Alias.Key"));
    EXPECT_EQ(proxy->Get("old_title").View(), "Old title");
    // A domain alias doesn't rename the domain part of a one-part key.
    EXPECT_EQ(proxy->Find("Old.Missing").View(), "Old.Missing");
}

TEST(AliasDatabase, ARepeatedAliasFailsAndTheFirstStays) {
    LocalizationAliasDatabase aliases;
    aliases.Add("Old", "Ui");
    try {
        aliases.Add("Old", "Map");
        ADD_FAILURE();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(std::string(error.what()), "LocalizationDatabase: Key [Old] already exist! (Map)");
    }
    EXPECT_EQ(aliases["Old"], "Ui");
    aliases.Dispose();
    EXPECT_FALSE(aliases.Has("Old"));
}

TEST(JoinedKey, LongKeysJoinAsShortOnes) {
    const std::string domain(200, 'd');
    JoinedKey joined(domain, "key");
    EXPECT_EQ(joined.View(), domain + ".key");
    JoinedKey empty("", "");
    EXPECT_EQ(empty.View(), ".");
}

// A listener that records its call and waits until released (or fails when told to).
class StepListener final : public IInternalLocalizationChangedListener {
public:
    StepListener(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    bool wait = false;
    bool fail = false;

    Platform::Tasks::Task<> OnLocalizationChanged(Language language) override {
        _log.push_back(_name + ":" + LanguageName(language));
        if (fail) throw Platform::Exception(_name + " failed");
        if (wait) co_await Gate{this};
        _log.push_back(_name + " done");
    }

    void Release() {
        auto waiting = std::exchange(_waiting, {});
        if (waiting) waiting.resume();
    }

private:
    struct Gate {
        StepListener* self;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { self->_waiting = handle; }
        void await_resume() const noexcept {}
    };

    std::string _name;
    std::vector<std::string>& _log;
    std::coroutine_handle<> _waiting;
};

class PublicListener final : public IOnLocalizationChangedListener {
public:
    PublicListener(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void OnLocalizationChanged() override { _log.push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// A bus with both signals declared, as the installer declares them.
struct DeclaredBus : Platform::Di::SignalBus {
    DeclaredBus() : SignalBus("Test") {
        DeclareSignal<OnLanguageChangedSignalInternal>().OptionalSubscriber();
        DeclareSignal<OnLanguageChangedSignal>().OptionalSubscriber();
    }
};

class ChangeSequence : public ::testing::Test {
protected:
    ChangeSequence() { publicHandler.Initialize(); }
    ~ChangeSequence() override {
        internalHandler.Dispose();
        publicHandler.Dispose();
    }

    std::vector<std::string> log;
    DeclaredBus bus;
    StepListener tables{"tables", log};
    StepListener font{"font", log};
    PublicListener labels{"labels", log};
    PublicListener elements{"elements", log};
    InternalLocalizationChangedHandler internalHandler{{bus, {&tables, &font}}};
    LocalizationChangedSignalHandler publicHandler{{bus, {&labels, &elements}}};
};

TEST_F(ChangeSequence, TablesThenFontThenThePublicListenersInOrder) {
    font.wait = true;
    bus.Fire(OnLanguageChangedSignalInternal{Language::German});
    EXPECT_EQ(log, (std::vector<std::string>{"tables:German", "tables done", "font:German"}));
    font.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"tables:German", "tables done", "font:German", "font done", "labels",
                                             "elements"}));
}

TEST_F(ChangeSequence, AFailingListenerEndsTheChangeAndIsLogged) {
    Platform::LogCapture capture;
    tables.fail = true;
    bus.Fire(OnLanguageChangedSignalInternal{Language::German});
    EXPECT_EQ(log, std::vector<std::string>{"tables:German"});
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines().back().text.find("tables failed"), std::string::npos);
}

TEST_F(ChangeSequence, ADisposedHandlerFinishesNoWaitingChange) {
    font.wait = true;
    bus.Fire(OnLanguageChangedSignalInternal{Language::German});
    internalHandler.Dispose();
    bus.Fire(OnLanguageChangedSignalInternal{Language::French});
    font.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"tables:German", "tables done", "font:German", "font done"}));
}

} // namespace

} // namespace LocalizationServiceTest
