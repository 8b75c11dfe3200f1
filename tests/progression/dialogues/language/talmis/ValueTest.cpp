// Script values: the operators, the conversions, the texts, the order and equality the verbs and the
// interpreter rely on.

#include "progression/dialogues/language/talmis/Value.h"
#include "progression/dialogues/language/talmis/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace ValueTest {
namespace {

using namespace Orvantis::Languages::Talmis;
using EType = Value::EType;

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// What an operation gave: its printed value, or the message it failed with.
std::string Outcome(const std::function<Value()>& operation) {
    // Printing happens inside the try as well, so a value that can be made but not printed is also
    // reported as a failure. Only Platform::Exception is turned into text; anything else leaves
    // the function and fails the test. The prefix cannot be mistaken for a printed value, which
    // starts with a bracket.
    try {
        return operation().ToString();
    } catch (const Platform::Exception& error) {
        return std::string("fails: ") + error.what();
    }
}

// The operation is stored as a function so that it runs inside Outcome; evaluated in the table
// itself, a failing case would throw before any case was checked.
struct ArithmeticCase {
    const char* name;
    std::function<Value()> operation;
    std::string expected;
};

// Addition joins texts when either side is a String, and the other side must have a text form:
// null joins as "null", a Variable fails. Otherwise the message tells where it stopped. "Cannot
// add types" names a refused pair of kinds, while "Cannot cast to number" means the pair was let
// through and reading an operand failed, as with two bools. Subtraction does not parse a text, so
// "5" - 1 fails.
TEST(ValueTest, ArithmeticFollowsTheKindRules) {
    // The remainder uses a quotient cut towards zero: 7 % -3 has quotient -2 and leaves 7 - 6 = 1,
    // and -7 % 3 leaves -7 + 6 = -1. Division by zero follows the floating-point rules and gives
    // an infinity or NaN instead of failing.
    const std::vector<ArithmeticCase> cases = {
        {"text plus number", [] { return Value("a") + Value(1); }, "[String 'a1']"},
        {"number plus text", [] { return Value(1) + Value("a"); }, "[String '1a']"},
        {"numbers add", [] { return Value(2) + Value(3); }, "[Number '5']"},
        {"true plus true", [] { return Value::True() + Value::True(); }, "fails: Cannot cast to number from Bool"},
        {"true plus null", [] { return Value::True() + Value::Null(); }, "fails: Cannot add types Bool and Null."},
        {"one plus true", [] { return Value(1) + Value::True(); }, "fails: Cannot cast to number from Bool"},
        {"null plus null", [] { return Value::Null() + Value::Null(); }, "fails: Cannot cast to number from Null"},
        {"text plus null", [] { return Value("a") + Value::Null(); }, "[String 'anull']"},
        {"text plus variable", [] { return Value("a") + Value(EType::Variable); },
         "fails: Cannot cast to string from Variable"},
        {"five minus null", [] { return Value(5) - Value::Null(); }, "fails: Cannot cast to number from Null"},
        {"null minus five", [] { return Value::Null() - Value(5); }, "fails: Cannot cast to number from Null"},
        {"text minus number", [] { return Value("5") - Value(1); }, "fails: Cannot subtract types String and Number."},
        {"bools multiply", [] { return Value::True() * Value::True(); }, "fails: Cannot multiply types Bool and Bool."},
        {"null over null", [] { return Value::Null() / Value::Null(); }, "fails: Cannot divide types Null and Null."},
        {"text modulo", [] { return Value("7") % Value(2); }, "fails: Cannot modulo types String and Number."},
        {"remainder keeps the dividend's sign", [] { return Value(7) % Value(-3); }, "[Number '1']"},
        {"negative dividend", [] { return Value(-7) % Value(3); }, "[Number '-1']"},
        {"fractional remainder", [] { return Value(5.5) % Value(2); }, "[Number '1.5']"},
        {"one over zero", [] { return Value(1) / Value(0); }, "[Number 'Infinity']"},
        {"minus one over zero", [] { return Value(-1) / Value(0); }, "[Number '-Infinity']"},
        {"zero over zero", [] { return Value(0) / Value(0); }, "[Number 'NaN']"},
        {"multiply", [] { return Value(2.5) * Value(4); }, "[Number '10']"},
        {"subtract", [] { return Value(2) - Value(3.5); }, "[Number '-1.5']"},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.operation), c.expected) << c.name;
}

// AsString rounds a number to 15 significant digits, while ToString prints enough digits to
// identify it exactly: one third gets 15 threes from the first and 16 from the second. Null
// differs as well, with the text "null" but nothing between the quotes when printed.
TEST(ValueTest, TextsOfNumbersAndKinds) {
    struct Case {
        Value value;
        std::string asString;
        std::string printed;
    };
    // 1e15 and 1e-5 take the exponent form, whereas 123456789012345, with its 15 digits, and
    // 0.0001 are written out.
    const std::vector<Case> cases = {
        {Value(0.1) + Value(0.2), "0.3", "[Number '0.30000000000000004']"},
        {Value(1e15), "1E+15", "[Number '1E+15']"},
        {Value(1e-5), "1E-05", "[Number '1E-05']"},
        {Value(0.0001), "0.0001", "[Number '0.0001']"},
        {Value(123456789012345.0), "123456789012345", "[Number '123456789012345']"},
        {Value(2.5), "2.5", "[Number '2.5']"},
        {Value(-3), "-3", "[Number '-3']"},
        {Value(NaN), "NaN", "[Number 'NaN']"},
        {Value(Inf), "Infinity", "[Number 'Infinity']"},
        {Value(-Inf), "-Infinity", "[Number '-Infinity']"},
        {Value(1.0 / 3.0), "0.333333333333333", "[Number '0.3333333333333333']"},
        {Value::Null(), "null", "[Null '']"},
        {Value::True(), "True", "[Bool 'True']"},
        {Value::False(), "False", "[Bool 'False']"},
        {Value("hi"), "hi", "[String 'hi']"},
        {Value(EType::String), "", "[String '']"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.AsString(), c.asString) << c.printed;
        EXPECT_EQ(c.value.ToString(), c.printed);
    }
}

TEST(ValueTest, ConversionsRefuseOtherKinds) {
    // Some of the lambdas below capture this by reference, which holds because they run before the
    // test returns.
    const auto object = Value(ObjectRef(std::make_shared<int>(4)), EType::Object);
    struct Case {
        std::function<void()> read;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { (void)Value("x").AsNumber(); }, "Cannot cast to number from String"},
        {[] { (void)Value::Null().AsNumber(); }, "Cannot cast to number from Null"},
        {[] { (void)Value(1).AsBool(); }, "Cannot cast to bool from Number"},
        {[] { (void)Value(EType::Variable).AsString(); }, "Cannot cast to string from Variable"},
        {[&] { (void)object.AsString(); }, "Cannot cast to string from Object"},
        {[] { (void)Value(1).AsObject(); }, "Cannot cast to object from Number"},
        {[] { (void)Value(EType::Variable).AsObject(); }, "Cannot cast to object from Variable"},
        {[&] { (void)object.ToString(); }, "Can't get good backing type for Object"},
        {[] { (void)Value(EType::Variable).GetHashCode(); }, "Can't get good backing type for Variable"},
    };
    for (const auto& c : cases) {
        try {
            // A read that returns counts as a failure too; without the next line, a conversion
            // that wrongly succeeded would pass unnoticed.
            c.read();
            ADD_FAILURE() << "no failure, expected " << c.message;
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Null gives an empty object reference instead of failing as a Number or a Variable does. As
    // hands out the held value only under its own type: the int is not converted to a double.
    EXPECT_FALSE(Value::Null().AsObject());
    EXPECT_THAT(object.AsObject().As<int>(), ::testing::Pointee(4));
    EXPECT_FALSE(object.AsObject().As<double>());
}

// Values of different kinds are compared by their texts: 10 against "9" gives -1 because '1' sorts
// before '9', and True against 5 gives 1 because the letter sorts after the digit. Two numbers are
// compared as numbers, so 2 comes before 10, and NaN ranks below even -Infinity.
TEST(ValueTest, CompareToOrdersByKindThenByText) {
    struct Case {
        const char* name;
        Value left;
        Value right;
        int expected;
    };
    // Texts are compared with case ignored first, and case only breaks a tie, lower case in front:
    // "Ab" precedes "aC" because b precedes c, while "b" precedes "B". In the Cyrillic case a
    // plain byte comparison would give 1, since 0xB0 is above 0x91.
    const std::vector<Case> cases = {
        {"10 before the text 9", Value(10), Value("9"), -1},
        {"two nulls", Value::Null(), Value::Null(), 0},
        {"true against 5 compares True with 5", Value::True(), Value(5), 1},
        {"false against 5", Value::False(), Value(5), 1},
        {"a number before null", Value(3), Value::Null(), -1},
        {"numbers", Value(2), Value(10), -1},
        {"not-a-number below numbers", Value(NaN), Value(-Inf), -1},
        {"not-a-number equals itself", Value(NaN), Value(NaN), 0},
        {"false before true", Value::False(), Value::True(), -1},
        {"texts 10 before 9", Value("10"), Value("9"), -1},
        {"a before B", Value("a"), Value("B"), -1},
        {"b before B", Value("b"), Value("B"), -1},
        {"B after b", Value("B"), Value("b"), 1},
        {"case folded first", Value("Ab"), Value("aC"), -1},
        {"prefix first", Value("ab"), Value("abc"), -1},
        {"equal texts", Value("same"), Value("same"), 0},
        {"Cyrillic folds", Value("\xD0\xB0"), Value("\xD0\x91"), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left.CompareTo(c.right), c.expected) << c.name;
    EXPECT_EQ(Value(1).CompareTo(nullptr), 1);
    // A Variable has no text to compare by, so the comparison throws instead of picking an order.
    EXPECT_THROW((void)Value(1).CompareTo(Value(EType::Variable)), InvalidOperationException);
    EXPECT_TRUE(Value(2) > Value(1));
    EXPECT_TRUE(Value(1) < Value(2));
    EXPECT_TRUE(Value(2) >= Value(2));
    EXPECT_TRUE(Value(2) <= Value(2));
    EXPECT_FALSE(Value(NaN) > Value(NaN));
}

// The kind of the left side decides how the right side is read, so Equals is not symmetric:
// Value(1) cannot read "1" as a number and throws, while Value("1") reads 1 as a text and matches.
// For such mixed pairs a caller gets an exception, not false.
TEST(ValueTest, EqualsWithinTheToleranceAndItsOddNullRule) {
    EXPECT_TRUE(Value::Null().Equals(Value(0)));
    EXPECT_TRUE(Value::Null().Equals(Value(0.0000001)));
    EXPECT_TRUE(Value::Null().Equals(Value::Null()));
    // Null first reads the other side as a number and matches when that is close to zero;
    // otherwise it goes on to read a bool, which is where 1 fails. A text already fails at the
    // first step, hence the different message below.
    try {
        (void)Value::Null().Equals(Value(1));
        ADD_FAILURE() << "null with 1 compared";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot cast to bool from Number");
    }
    try {
        (void)Value::Null().Equals(Value("a"));
        ADD_FAILURE() << "null with a text compared";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot cast to number from String");
    }
    // A difference of 0.0000005 is within the tolerance and 0.00001 is outside it, so the limit
    // lies between the two.
    EXPECT_TRUE(Value(1).Equals(Value(1.0000005)));
    EXPECT_FALSE(Value(1).Equals(Value(1.00001)));
    EXPECT_THROW((void)Value(1).Equals(Value("1")), InvalidOperationException);
    EXPECT_TRUE(Value("1").Equals(Value(1)));
    EXPECT_FALSE(Value("a").Equals(Value("A")));
    EXPECT_TRUE(Value::True().Equals(Value(true)));
    EXPECT_THROW((void)Value::True().Equals(Value(1)), InvalidOperationException);
    EXPECT_FALSE(Value(1).Equals(nullptr));
    // A Variable on the left throws ArgumentOutOfRangeException, not the InvalidOperationException
    // of a refused conversion.
    EXPECT_THROW((void)Value(EType::Variable).Equals(Value(1)), ArgumentOutOfRangeException);
    // An int and a float of the same value become equal Numbers, so their hashes have to agree.
    EXPECT_EQ(Value(2).GetHashCode(), Value(2.0f).GetHashCode());
    EXPECT_EQ(Value::Null().GetHashCode(), 0);
}

// The requested kind decides how the value is read. A text for Number is parsed: surrounding
// spaces and an exponent are accepted, too large a value becomes Infinity, too small a one becomes
// 0, and "inf" is refused although C's strtod would take it. A number requested as String is not
// converted.
TEST(ValueTest, ConstructorsTakeTheKindFirst) {
    struct Case {
        const char* name;
        std::function<Value()> make;
        std::string expected;
    };
    // The double space in "Can't convert  to Number!" is where the empty text of the null pointer
    // goes, so it has to stay. The object copy fails in CopyOf itself; had the copy been made,
    // printing it would have given the message about the backing type.
    const std::vector<Case> cases = {
        {"none", [] { return Value(); }, "[Null '']"},
        {"null pointer", [] { return Value(nullptr); }, "[Null '']"},
        {"kind Number", [] { return Value(EType::Number); }, "[Number '0']"},
        {"kind Bool", [] { return Value(EType::Bool); }, "[Bool 'False']"},
        {"float", [] { return Value(0.5f); }, "[Number '0.5']"},
        {"text 2.5 as Number", [] { return Value("2.5", EType::Number); }, "[Number '2.5']"},
        {"text -1E3 as Number", [] { return Value(std::string(" -1E3 "), EType::Number); }, "[Number '-1000']"},
        {"huge text as Number", [] { return Value("1e999", EType::Number); }, "[Number 'Infinity']"},
        {"tiny text as Number", [] { return Value("1e-999", EType::Number); }, "[Number '0']"},
        {"word as Number", [] { return Value("abc", EType::Number); },
         "fails: The input string 'abc' was not in a correct format."},
        {"C infinity word as Number", [] { return Value("inf", EType::Number); },
         "fails: The input string 'inf' was not in a correct format."},
        {"empty as Number", [] { return Value("", EType::Number); },
         "fails: The input string '' was not in a correct format."},
        {"none as Number", [] { return Value(nullptr, EType::Number); }, "fails: Can't convert  to Number!"},
        {"bool as Number", [] { return Value(true, EType::Number); }, "fails: Can't convert True to Number!"},
        {"integer as Number", [] { return Value(7, EType::Number); }, "[Number '7']"},
        {"number as String", [] { return Value(3, EType::String); }, "[String '']"},
        {"text as String", [] { return Value("t", EType::String); }, "[String 't']"},
        {"bool as Bool", [] { return Value(true, EType::Bool); }, "[Bool 'True']"},
        {"number as Bool", [] { return Value(1, EType::Bool); },
         "fails: Unable to cast object of type 'Int32' to type 'Boolean'."},
        {"as Variable", [] { return Value(1, EType::Variable); },
         "fails: Specified argument was out of the range of valid values. (Parameter 'type')"},
        {"as Null", [] { return Value(nullptr, EType::Null); },
         "fails: Specified argument was out of the range of valid values. (Parameter 'type')"},
        {"kind out of range", [] { return Value(1, static_cast<EType>(9)); },
         "fails: Specified argument was out of the range of valid values. (Parameter 'type')"},
        {"copy of a number", [] { return Value::CopyOf(Value(4)); }, "[Number '4']"},
        {"copy of a text", [] { return Value::CopyOf(Value("w")); }, "[String 'w']"},
        {"copy of an object", [] { return Value::CopyOf(Value(ObjectRef(std::make_shared<int>(1)), EType::Object)); },
         "fails: Specified argument was out of the range of valid values."},
    };
    for (const auto& c : cases) EXPECT_EQ(Outcome(c.make), c.expected) << c.name;
    EXPECT_EQ(Value("2", EType::String).Type(), EType::String);
    // The printed form cannot show this, since '' appears both for an empty text and for one that
    // is not there.
    EXPECT_FALSE(Value(3, EType::String).StringValue().has_value());
    EXPECT_EQ(ToString(static_cast<EType>(9)), "9");
    // The literal is held as a std::string, so that is the type to ask As for. A null pointer
    // gives an empty reference here, though the same argument fails for Number.
    EXPECT_THAT(Value("held", EType::Object).ObjectValue().As<std::string>(), ::testing::Pointee(std::string("held")));
    EXPECT_FALSE(Value(nullptr, EType::Object).ObjectValue());
}

} // namespace

} // namespace ValueTest
