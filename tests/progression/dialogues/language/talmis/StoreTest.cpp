// The variable stores, the verb library and the localization table scripts read.

#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/TalmisLocalization.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StoreTest {
namespace {

using namespace Orvantis::Languages::Talmis;

// Turns the expected exception into its message, so that a check can compare the exact text. Only
// Platform::Exception is caught; another type escapes and fails the test. If nothing is thrown,
// the "no failure" text makes the comparison fail readably.
std::string Failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const Platform::Exception& error) {
        return error.what();
    }
    return "no failure";
}

// Both stores behave alike.
template <class T>
class StoreTest : public ::testing::Test {
protected:
    // Made anew for each test, so each one starts with no scopes and no current scope.
    T _store;
};

using Stores = ::testing::Types<ValueDatabase, Dialogs::InMemoryVariableStorage>;
// Each TYPED_TEST below runs once per listed store, so an expected message has to be the same in
// both.
TYPED_TEST_SUITE(StoreTest, Stores);

TYPED_TEST(StoreTest, KeepsVariablesPerScope) {
    // The base class depends on the type parameter, so the member is found only through "this->".
    auto& store = this->_store;
    // No AddScope is needed first: SetScope makes a missing scope as well as making it current.
    store.SetScope("Dider");
    store.Set("x", Value(1));
    store.Set("x", Value(2));
    EXPECT_EQ(store.Get("x").AsNumber(), 2);
    EXPECT_TRUE(store.Has("x"));
    EXPECT_TRUE(store.Has("Dider", "x"));

    store.AddScope("Other");
    EXPECT_TRUE(store.Has("x")) << "AddScope keeps the current scope";
    // Naming the scope writes into it without switching to it, so "y" stays unseen from "Dider"
    // below.
    store.Set("Other", "y", Value("text"));
    EXPECT_EQ(store.Get("Other", "y").AsString(), "text");
    EXPECT_FALSE(store.Has("y"));

    store.SetScope("Other");
    EXPECT_FALSE(store.Has("x"));
    EXPECT_EQ(Failure([&] { (void)store.Get("x"); }), "DB does not contain value with name x!");
    EXPECT_EQ(store.Get("y").AsString(), "text");
    store.SetScope("Dider");
    EXPECT_EQ(store.Get("x").AsNumber(), 2) << "a scope made again keeps its variables";
}

TYPED_TEST(StoreTest, MissingScopesFailOrAnswerFalse) {
    auto& store = this->_store;
    // Has answers false for a missing scope, while Get and Set throw. Set does not make the scope
    // on the way.
    EXPECT_FALSE(store.Has("s", "x"));
    EXPECT_EQ(Failure([&] { (void)store.Get("s", "x"); }), "DB does not contain scope with name s!");
    EXPECT_EQ(Failure([&] { store.Set("s", "x", Value(1)); }), "DB does not contain scope with name s!");
    store.AddScope("s");
    EXPECT_EQ(Failure([&] { (void)store.Get("s", "x"); }), "DB does not contain value with name x!");
    // Even the first scope added does not become current, so the short form fails before it looks
    // for "x".
    EXPECT_EQ(Failure([&] { (void)store.Get("x"); }), "The value store has no current scope: call SetScope first");
}

TEST(InMemoryVariableStorageTest, CallsItsOneSubscriberAfterEverySet) {
    Dialogs::InMemoryVariableStorage store;
    store.SetScope("a");
    // A set without a subscriber must work too, and it leaves no trace in the list.
    store.Set("unheard", Value(0));
    std::vector<std::string> seen;
    // The callback reads the variable back from the store, which proves that it runs after the new
    // value is in place.
    store.Subscribe([&] { seen.push_back("first:" + store.Get("a", "v").AsString()); });
    store.Set("v", Value(1));
    // The second subscription replaces the first: the next set adds "second:2" and no "first:2".
    store.Subscribe([&] { seen.push_back("second:" + store.Get("a", "v").AsString()); });
    store.Set("a", "v", Value(2));
    // A failed set must not call the subscriber, or the list would hold a third entry.
    EXPECT_THROW(store.Set("b", "v", Value(3)), Platform::Exception);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:1", "second:2"}));
}

// Its answer is separate from its name, so two verbs of one name can be told apart. The argument
// count follows the answer, as in "later:1".
class Verb : public ITalmisFunction {
public:
    Verb(std::string name, std::string answer) : _name(std::move(name)), _answer(std::move(answer)) {}
    const std::string& Name() const override { return _name; }
    Value Execute(const std::vector<Value>& values) override {
        return Value(_answer + ":" + std::to_string(values.size()));
    }

private:
    std::string _name;
    std::string _answer;
};

// Answers only for "Say", a name that a verb also has, to show which of the two the library asks
// first.
class Group : public Orvantis::Languages::ISubLibrary {
public:
    bool Has(const std::string& name) const override { return name == "Say"; }
    Value Execute(const std::string& name, const std::vector<Value>&) override { return Value("group " + name); }
};

TEST(TalmisLibraryTest, FindsSubLibrariesThenVerbsThenFunctions) {
    // Of two verbs with the same name the later one wins, so "Say" with one argument gives
    // "later:1".
    TalmisLibrary library({std::make_shared<Verb>("Say", "first"), std::make_shared<Verb>("Say", "later"),
                           std::make_shared<Verb>("Give", "give")});
    EXPECT_EQ(library.Execute("Say", {Value(1)}).AsString(), "later:1");
    EXPECT_FALSE(library.Has("Nothing"));
    EXPECT_EQ(Failure([&] { (void)library.Execute("Nothing", {}); }),
              "The given key 'Nothing' was not present in the dictionary.");

    library.Register("Plain", [](const std::vector<Value>& values) { return Value(values.size() * 1.0); });
    // This does not replace the verb "Give"; both are kept, and the plain function is hidden while
    // the verb exists.
    library.Register("Give", [](const std::vector<Value>&) { return Value("plain give"); });
    EXPECT_EQ(library.Execute("Plain", {Value(1), Value(2)}).AsNumber(), 2);
    EXPECT_EQ(library.Execute("Give", {}).AsString(), "give:0") << "a verb before a plain function";

    // The group is registered last and still comes before the verb "Say", so the kind decides and
    // not the order of registration.
    library.Register(std::make_shared<Group>());
    EXPECT_EQ(library.Execute("Say", {}).AsString(), "group Say");

    // One call removes one layer: first the verb, which uncovers the plain function, and then the
    // plain function itself.
    library.Unregister("Give");
    EXPECT_EQ(library.Execute("Give", {}).AsString(), "plain give");
    library.Unregister("Give");
    EXPECT_FALSE(library.Has("Give"));

    library.Dispose();
    EXPECT_TRUE(library.Has("Say")) << "sub-libraries stay";
    EXPECT_TRUE(library.Has("Plain")) << "plain functions stay";
    library.Register(std::make_shared<Verb>("Give", "again"));
    // The verb passed in is a different object with a different answer, so removal goes by name
    // and not by identity.
    library.Unregister(Verb("Give", "other"));
    EXPECT_FALSE(library.Has("Give"));
}

TEST(TalmisLocalizationTest, ReadsKeyAndTextLines) {
    std::string asked;
    // The reader is handed in, so no real file is needed. It notes the path it was asked for and
    // can fail on demand.
    TalmisLocalization localization([&](const std::filesystem::path& path) -> Platform::Result<std::string> {
        asked = path.string();
        if (path == "missing") return Platform::Fail("no such file");
        // Four lines, three of them entries: "a" gives "one", "b" gives "two" with its carriage
        // return, the line without a bar is skipped, and the last one sets "a" to "uno" and drops
        // "extra".
        return std::string("a|one\nb|two\r\nnot a line\na|uno|extra\n");
    });
    localization.Load("table.txt");
    EXPECT_EQ(asked, "table.txt");
    EXPECT_EQ(localization.GetString("a"), "uno") << "a later line wins, up to a second bar";
    EXPECT_EQ(localization.GetString("b"), "two\r") << "a carriage return stays part of the text";
    EXPECT_EQ(localization.GetString("c"), "Key 'c' was not found!");
    EXPECT_EQ(localization.GetString("not a line"), "Key 'not a line' was not found!");
    // The reader returns its failure as a result; Load turns it into an exception that carries
    // both the path and the reason.
    EXPECT_EQ(Failure([&] { localization.Load("missing"); }),
              "Can't load the script localization missing: no such file");
    EXPECT_EQ(localization.GetString("a"), "uno") << "a failed load keeps the table";
}

} // namespace

} // namespace StoreTest
