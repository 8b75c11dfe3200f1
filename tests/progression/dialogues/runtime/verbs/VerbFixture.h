/*
 * Lets a test run the dialogue verbs and then inspect what they did. The test prepares a
 * Collaborators, builds Verbs over it, executes a verb and reads the traces left behind: text
 * lines for variables and analytics, call records for opened windows, and the state of panels,
 * holders, presenter and bus for the rest. Variables, texts, analytics, icons, formatting and
 * window opening are small fakes defined here, while the dialogue panels, holders and knowledge
 * database come from the included headers. All the verbs share one Collaborators, so the effects
 * of successive calls add up within a test.
 */
#pragma once

// Hand-wired: the verbs alone, over recording stand-ins of what they call.

// Every verb of the dialogue window and the general verbs over recording stand-ins of what they call.

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "progression/dialogues/language/talmis/ITalmisValueDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/verbs/GeneralTalmisFunctions.h"
#include "progression/dialogues/runtime/verbs/WindowTalmisFunctions.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/core/ScriptedRandom.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace VerbTests {

using Orvantis::Languages::Talmis::Value;
using Values = std::vector<Value>;

// The texts of a table; a key no row has reads as itself.
class KeyTexts final : public Zelk::Localization::ILocalization {
public:
    // Rows are filled by the test under the full key, domain included, such as "Ui.Name.Header".
    std::map<std::string, std::string> texts;

    // The map compares std::string keys only, so the view is copied into a string before the
    // search. A hit and a miss leave through the same factory and differ only in the text they
    // carry.
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        return Zelk::Localization::LocalizedText::Missing(found == texts.end() ? std::string(key) : found->second);
    }
    // Joins the two parts with a dot and uses the single-key search, so the domain "Ui" with the
    // key "Ok" finds the row "Ui.Ok", or reads as "Ui.Ok" when there is none.
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
};

// Writes each call as one line; Has answers true for the names listed in known ("scope.name" for
// the scoped form).
class RecordingVariables final : public Orvantis::Languages::Talmis::ITalmisValueDatabase {
public:
    // Has is a const question; the record of it is not part of the answer.
    mutable std::vector<std::string> calls;
    // Entries are compared whole. With "Dider.met" listed, Has("Dider", "met") is true, while
    // Has("met") is false because the scope is part of the entry.
    std::vector<std::string> known;

    void SetScope(const std::string& scope) override { calls.push_back("SetScope " + scope); }
    void AddScope(const std::string& scope) override { calls.push_back("AddScope " + scope); }
    // The value is dropped and only the name is recorded, so a test can check that something was
    // set and in which order, but not what it was set to.
    void Set(const std::string& name, Value) override { calls.push_back("Set " + name); }
    void Set(const std::string& scope, const std::string& name, Value) override {
        calls.push_back("Set " + scope + "." + name);
    }
    // Reads give null whatever was set before, and leave no line in calls.
    Value Get(const std::string&) const override { return Value::Null(); }
    Value Get(const std::string&, const std::string&) const override { return Value::Null(); }
    bool Has(const std::string& name) const override { return Answer("Has " + name, name); }
    bool Has(const std::string& scope, const std::string& name) const override {
        return Answer("Has " + scope + "." + name, scope + "." + name);
    }

private:
    // Records the question before searching, so a question answered with false shows up in calls
    // as well. Both forms of Has come through here, each with its own key format.
    bool Answer(std::string call, const std::string& key) const {
        calls.push_back(std::move(call));
        return std::find(known.begin(), known.end(), key) != known.end();
    }
};

// Writes each builder call as one line; the stored values are a plain table.
class RecordingAnalytics final : public Zelk::Analytics::IAnalytics {
public:
    using IAnalytics = Zelk::Analytics::IAnalytics;

    // Lines stand in the order of the calls, which lets a test compare a whole builder chain at
    // once.
    std::vector<std::string> calls;
    // Filled by StoreValue or directly by the test; HasValue and GetValue read from it.
    std::map<std::string, std::string> stored;

    IAnalytics& Create(const std::string& eventName) override { return Record("Create " + eventName); }
    // The plus sign tells this overload apart from the plain Create. The parameters themselves are
    // not recorded.
    IAnalytics& Create(const std::string& eventName, const Zelk::Analytics::AnalyticsParameters&) override {
        return Record("Create+ " + eventName);
    }
    IAnalytics& SubEvent(const std::string& eventName) override { return Record("SubEvent " + eventName); }
    // Leaves no line in calls; the effect is seen only in stored. Storing a key again replaces its
    // earlier value.
    IAnalytics& StoreValue(const std::string& key, const std::string& value) override {
        stored[key] = value;
        return *this;
    }
    IAnalytics& StoreValue(const std::string&, std::int32_t) override { return Unused(); }
    IAnalytics& StoreValue(const std::string&, float, std::int32_t) override { return Unused(); }
    bool HasValue(const std::string& key) const override { return stored.contains(key); }
    IAnalytics& StoreAndRetrieveValue(const std::string&, const std::string&, const std::string&) override {
        return Unused();
    }
    IAnalytics& RetrieveValue(const std::string&, const std::string&, bool) override { return Unused(); }
    IAnalytics& TryRetrieveValue(const std::string&, const std::string&, const std::string&, bool) override {
        return Unused();
    }
    IAnalytics& RetrieveValue(const std::string&, Zelk::Analytics::OutValue, bool) override { return Unused(); }
    // Throws for a key that was never stored instead of giving an empty text, so a caller that
    // cannot be sure of the key has to ask HasValue first.
    std::string GetValue(const std::string& key) const override {
        const auto found = stored.find(key);
        if (found == stored.end()) throw std::out_of_range("The given key '" + key + "' was not present");
        return found->second;
    }
    // Name and value share one line: the name "npc" with the value "Eva" is recorded as
    // "SetParameter npc=Eva".
    IAnalytics& SetParameter(const std::string& name, const std::string& value) override {
        return Record("SetParameter " + name + "=" + value);
    }
    IAnalytics& SetParameter(const std::string&, std::int32_t) override { return Unused(); }
    IAnalytics& SetParameter(const std::string&, float, std::int32_t) override { return Unused(); }
    IAnalytics& AddTimestamp() override { return Unused(); }
    // The source location is ignored, so the recorded line does not depend on where the flush was
    // called from.
    IAnalytics& Flush(std::source_location) override { return Record("Flush"); }
    IAnalytics& Revenue(const std::string&, double, const std::string&, const std::string&) override {
        return Unused();
    }

private:
    // Returns the recorder itself, so that the next call in a builder chain lands in the same
    // list.
    IAnalytics& Record(std::string call) {
        calls.push_back(std::move(call));
        return *this;
    }
    // Overloads that end here do not throw; they add a line of their own, which makes a comparison
    // of the full calls list fail and shows at which point in the chain the call came.
    IAnalytics& Unused() { return Record("unexpected call"); }
};

// Keeps every open with its argument, so a test can hand the argument to a window.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    // A null argument means that the window was opened through the overload without one, which is
    // a different record from an argument with empty contents.
    struct Call {
        Ui::WindowTypeKey type;
        std::shared_ptr<Tarvesk::Windows::WindowArgument> argument;
        Tarvesk::Windows::EOpenWindowType openType;
    };

    using IWindowOpener::OpenWindow;
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        calls.push_back({type, nullptr, openType});
    }
    // The argument is moved into shared storage so that it outlives the call and can be handed to
    // a window later in the test.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        calls.push_back({type, std::make_shared<Tarvesk::Windows::WindowArgument>(std::move(argument)), openType});
    }
    // Going to the root or back leaves no record, so the size of calls is the number of opens
    // alone.
    void RootWindow() override {}
    void BackWindow() override {}

    std::vector<Call> calls;
};

// A picture per known name; an unknown one is none.
class NamedIcons final : public Ui::IIconDatabase {
public:
    // Only lookups by name use this table; lookups by item id or trade item id find nothing,
    // whatever it holds.
    std::map<std::string, Ui::IconSprite> sprites;

    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    // A miss gives a null sprite instead of throwing, which is how a test sees a verb ask for an
    // unknown picture.
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return sprites.contains(name); }
};

// Texts as they are; the reply panel the prompt verb hides needs one.
class PlainFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    // Joins with a dot as KeyTexts does but looks nothing up, so rows added to the localization
    // table have no effect here.
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

// Built and torn down in the verbs' fixture library: each test file only names the parts.
struct Collaborators {
    Collaborators();
    ~Collaborators();

    // Members are built in the order they are declared, and several take earlier ones in their
    // initialisers: icons needs iconDatabase, point needs dudero, prompt needs localization, photo
    // needs knowledge, localization and presenter, replies needs formatter and point, and
    // sharedProvider needs shared. Moving one above what it takes would hand it an object that is
    // not yet built.
    RecordingVariables variables;
    Support::Core::ScriptedRandom random;
    KeyTexts localization;
    RecordingAnalytics analytics;
    NamedIcons iconDatabase;
    DuderoContext dudero;
    PlainFormatter formatter;
    Dialogs::DialogsKnowledgeDatabase knowledge;
    Dialogs::DialoguePhotoPresenter presenter;
    Dialogs::DialogueOptionColorizeHolder colorize;
    Dialogs::DialogueOptionIconsHolder icons{iconDatabase};
    Dialogs::DialogueOptionPointHolder point{dudero};
    Platform::Di::SignalBus bus{"Verbs"};
    Dialogs::DialogueEnterNamePanel prompt{localization};
    Dialogs::DialoguePhotoPanel photo{knowledge, localization, presenter};
    // Takes the same point holder that the pointAt verb is wired to.
    Dialogs::DialogueRepliesPanel replies{formatter, point};
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    RecordingOpener opener;
};

// One of each verb, in the order of their table.
struct Verbs {
    // The verbs go on acting on c each time they are executed, so c has to be built before them
    // and outlive them.
    explicit Verbs(Collaborators& c);
    ~Verbs();

    Dialogs::NewScopeTalmisFunction newScope;
    Dialogs::HasVariableTalmisFunction hasVariable;
    Dialogs::RandomTalmisFunction random;
    Dialogs::RandomRangeTalmisFunction randomRange;
    Dialogs::BinaryOrTalmisFunction binaryOr;
    Dialogs::LogTalmisFunction log;
    Dialogs::LocalizationTalmisFunction localize;
    Dialogs::AnalyticsFunction analytics;
    Dialogs::ColorizeTalmisFunctions colorize;
    Dialogs::ColorizeIfElseTalmisFunctions colorizeIfElse;
    Dialogs::IconTalmisFunctions icon;
    Dialogs::PointAtTalmisFunctions pointAt;
    Dialogs::SetSkipTalmisFunction setSkip;
    Dialogs::SetActiveSkipButtonTalmisFunction setActiveSkip;
    Dialogs::ShowTextPromptFunction showTextPrompt;
    Dialogs::GetTextPromptResultFunction getTextPromptResult;
    Dialogs::EnterNameVisibleCloseButtonFunction enterNameVisibleCloseButton;
    Dialogs::SetPromptResultAsPlayerNameFunction playerName;
    Dialogs::SetPromptResultAsDogNameFunction dogName;
    Dialogs::PhotoTalmisFunction photo;
    Dialogs::MeetTalmisFunction meet;
    Dialogs::AcknowledgedTalmisFunction acknowledged;
    Dialogs::VisitedNodesTalmisFunction visited;
    Dialogs::OpenDialogueTalmisFunction openDialogue;
    Dialogs::OpenArenaWindowTalmisFunction openArenaWindow;
    Dialogs::StartAutoTalmisFunction startAuto;
};

} // namespace VerbTests
