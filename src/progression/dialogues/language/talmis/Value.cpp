/*
 * Implements the script's value: a kind in _type and one field per kind that carries data. The As
 * methods do not convert freely but raise an exception for a kind they do not take, and comparison
 * and arithmetic lean on that to refuse mixed operands. BackingValue gives GetHashCode and
 * ToString a common view of the content. A Variable or an Object has no such view and no text, so
 * hashing, printing or ordering one raises an exception.
 */
#include "progression/dialogues/language/talmis/Value.h"

#include "progression/dialogues/language/talmis/Errors.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace Orvantis::Languages::Talmis {

namespace {

// Absorbs rounding in Equals: 0.1 + 0.2 and 0.3 differ by far less than this and count as equal.
// CompareTo does not use it and orders the exact numbers.
constexpr double Tolerance = 0.000001;

std::int32_t Sign(int compared) { return compared < 0 ? -1 : (compared > 0 ? 1 : 0); }

// Numbers order with not-a-number below every number and equal to itself.
std::int32_t CompareNumbers(double left, double right) {
    // Each of the first three tests is false when a side is not-a-number, so the lines after them
    // are reached just in that case.
    if (left < right) return -1;
    if (left > right) return 1;
    if (left == right) return 0;
    if (std::isnan(left)) return std::isnan(right) ? 0 : -1;
    return 1;
}

// Inside the members of Value the name ToString means the method without arguments and hides the
// free function; this helper stands outside the class to reach it.
std::string KindName(Value::EType type) { return ToString(type); }

} // namespace

// Built on the first call and shared from then on, so it can be used while other static objects
// are still being set up. The same holds for True and False.
const Value& Value::Null() {
    static const Value value;
    return value;
}

const Value& Value::True() {
    static const Value value(true);
    return value;
}

const Value& Value::False() {
    static const Value value(false);
    return value;
}

std::string ToString(Value::EType type) {
    switch (type) {
    case Value::EType::Number:
        return "Number";
    case Value::EType::String:
        return "String";
    case Value::EType::Bool:
        return "Bool";
    case Value::EType::Variable:
        return "Variable";
    case Value::EType::Null:
        return "Null";
    case Value::EType::Object:
        return "Object";
    }
    // Reached for a number outside the list, which is written as digits instead of failing.
    return std::to_string(static_cast<std::int32_t>(type));
}

// Copies the field that belongs to the kind and leaves the others at their defaults. Null has
// nothing to copy, and an Object is refused.
Value Value::CopyOf(const Value& other) {
    Value copy(other._type);
    switch (other._type) {
    case EType::Number:
        copy._numberValue = other._numberValue;
        break;
    case EType::String:
        copy._stringValue = other._stringValue;
        break;
    case EType::Bool:
        copy._boolValue = other._boolValue;
        break;
    case EType::Variable:
        copy._variableName = other._variableName;
        break;
    case EType::Null:
        break;
    case EType::Object:
        throw ArgumentOutOfRangeException();
    }
    return copy;
}

// Fills the field for the kind that _type already holds, so _type must be set first. The kind
// decides what is accepted: a Number also takes text, which is parsed, while a Bool takes nothing
// but a flag.
void Value::Build(const Native& native) {
    switch (_type) {
    case EType::Number:
        if (native.Kind == Native::EKind::Number) {
            _numberValue = native.Number;
        } else if (native.Kind == Native::EKind::String) {
            _numberValue = ParseNumber(native.Text);
        } else {
            throw Platform::Exception("Can't convert " + native.Printed + " to Number!");
        }
        return;
    case EType::String:
        // Anything but text leaves _stringValue as it was. When it is unset, AsString gives an
        // empty text and BackingValue reports no content.
        if (native.Kind == Native::EKind::String) _stringValue = std::string(native.Text);
        return;
    case EType::Bool:
        // Tested before the general mismatch so that a missing value gets its own message instead
        // of a cast message.
        if (native.Kind == Native::EKind::None)
            throw InvalidCastException("Object reference not set to an instance of an object.");
        if (native.Kind != Native::EKind::Bool)
            throw InvalidCastException("Unable to cast object of type '" + native.TypeName + "' to type 'Boolean'.");
        _boolValue = native.Flag;
        return;
    case EType::Object:
        // The object itself: a text, number or flag is held as one.
        if (native.Object) {
            // A given object wins over the native's kind. With neither an object nor a text,
            // number or flag, _objectValue is left alone.
            _objectValue = *native.Object;
        } else if (native.Kind == Native::EKind::String) {
            _objectValue = ObjectRef(std::make_shared<std::string>(native.Text));
        } else if (native.Kind == Native::EKind::Number) {
            _objectValue = ObjectRef(std::make_shared<double>(native.Number));
        } else if (native.Kind == Native::EKind::Bool) {
            _objectValue = ObjectRef(std::make_shared<bool>(native.Flag));
        }
        return;
    case EType::Variable:
    case EType::Null:
        break;
    }
    // Variable and Null cannot be built from a native value and end here, as does a kind outside
    // the list.
    throw ArgumentOutOfRangeException("type");
}

double Value::AsNumber() const {
    if (_type != EType::Number) throw InvalidOperationException("Cannot cast to number from " + KindName(_type));
    return _numberValue;
}

bool Value::AsBool() const {
    if (_type != EType::Bool) throw InvalidOperationException("Cannot cast to bool from " + KindName(_type));
    return _boolValue;
}

// A flag is written "True" or "False", but Null is "null" in lower case. These words also show up
// when a value is joined to a text with operator+.
std::string Value::AsString() const {
    switch (_type) {
    case EType::Number:
        return NumberText(_numberValue);
    case EType::String:
        return _stringValue.value_or(std::string());
    case EType::Bool:
        return _boolValue ? "True" : "False";
    case EType::Null:
        return "null";
    default:
        throw InvalidOperationException("Cannot cast to string from " + KindName(_type));
    }
}

const ObjectRef& Value::AsObject() const {
    // The method returns a reference, so the empty one for Null has to outlive the call.
    static const ObjectRef none;
    if (_type == EType::Null) return none;
    if (_type != EType::Object) throw InvalidOperationException("Cannot cast to object from " + KindName(_type));
    return _objectValue;
}

Value::Backing Value::BackingValue() const {
    Backing backing;
    switch (_type) {
    case EType::Number:
        backing.Kind = Backing::EKind::Number;
        backing.Number = _numberValue;
        return backing;
    case EType::String:
        if (_stringValue) {
            backing.Kind = Backing::EKind::String;
            // Points into this value instead of copying, so the result must not be kept longer
            // than the value or past a change of its text.
            backing.String = &*_stringValue;
        }
        return backing;
    case EType::Bool:
        backing.Kind = Backing::EKind::Bool;
        backing.Flag = _boolValue;
        return backing;
    case EType::Null:
        return backing;
    default:
        throw InvalidOperationException("Can't get good backing type for " + KindName(_type));
    }
}

// Two values of the same kind are ordered by their content, mixed kinds by their text, so a Number
// and a String are not compared as amounts. Objects skip the switch and fail in AsString.
std::int32_t Value::CompareTo(const Value& other) const {
    if (_type == other._type && _type != EType::Object) {
        switch (_type) {
        case EType::Number:
            return CompareNumbers(_numberValue, other._numberValue);
        case EType::String:
            return CompareText(AsString(), other.AsString());
        case EType::Bool:
            // False orders before true: 0 - 1 gives -1.
            return Sign(static_cast<int>(_boolValue) - static_cast<int>(other._boolValue));
        case EType::Null:
            return 0;
        default:
            break;
        }
    }
    return CompareText(AsString(), other.AsString());
}

// The left side picks the comparison and the right side has to fit it: a Number against a String
// raises an exception in AsNumber instead of giving false, while a String on the left takes
// whatever AsString can write.
bool Value::Equals(const Value& other) const {
    switch (_type) {
    case EType::Number:
        return std::fabs(_numberValue - other.AsNumber()) < Tolerance;
    case EType::String:
        return AsString() == other.AsString();
    case EType::Bool:
        return _boolValue == other.AsBool();
    case EType::Null:
        if (other._type == EType::Null) return true;
        // Null equals a number within Tolerance of zero; a right side that is neither Null nor a
        // Number raises an exception here.
        if (std::fabs(other.AsNumber()) < Tolerance) return true;
        // Any other number is read as a flag, which a number is not.
        return other.AsBool();
    default:
        throw ArgumentOutOfRangeException();
    }
}

std::int32_t Value::GetHashCode() const {
    const Backing backing = BackingValue();
    std::size_t hash = 0;
    switch (backing.Kind) {
    case Backing::EKind::None:
        // Null and a String without a text both hash to 0.
        return 0;
    case Backing::EKind::Number:
        // Equal numbers hash alike: one zero, one not-a-number.
        hash = backing.Number == 0 ? 0 : (std::isnan(backing.Number) ? 1 : std::hash<double>{}(backing.Number));
        break;
    case Backing::EKind::String:
        hash = std::hash<std::string>{}(*backing.String);
        break;
    case Backing::EKind::Bool:
        hash = backing.Flag ? 1 : 0;
        break;
    }
    // Folds the upper half into the lower so that both count in 32 bits: 0x0000000200000003 gives
    // 3 ^ 2 = 1. The shift needs a size_t wider than 32 bits. std::hash differs between libraries,
    // so the result should not be stored.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

// Writes the kind with the content, as in "[Bool 'True']"; Null gives "[Null '']". Numbers go
// through RoundTripText here, not through NumberText as in AsString.
std::string Value::ToString() const {
    const Backing backing = BackingValue();
    std::string text = "[" + KindName(_type) + " '";
    switch (backing.Kind) {
    case Backing::EKind::None:
        break;
    case Backing::EKind::Number:
        text += RoundTripText(backing.Number);
        break;
    case Backing::EKind::String:
        text += *backing.String;
        break;
    case Backing::EKind::Bool:
        text += backing.Flag ? "True" : "False";
        break;
    }
    text += "']";
    return text;
}

Value operator+(const Value& left, const Value& right) {
    using EType = Value::EType;
    // Text is tested first, so one String is enough to join: "a" + true gives "aTrue" and "a" +
    // Null gives "anull".
    if (left.Type() == EType::String || right.Type() == EType::String) return Value(left.AsString() + right.AsString());
    // Passing this test does not mean that both sides are numbers: two flags, two Nulls or a
    // Number with a Bool get through and then raise an exception in AsNumber.
    if (left.Type() == EType::Number || right.Type() == EType::Number ||
        (left.Type() == EType::Bool && right.Type() == EType::Bool) ||
        (left.Type() == EType::Null && right.Type() == EType::Null)) {
        // The left side is read in a statement of its own because C++ does not fix the order of
        // the operands of "+"; when both are wrong, the message names the left one.
        const double first = left.AsNumber();
        return Value(first + right.AsNumber());
    }
    // Left for pairs such as a Bool with a Null or two Objects.
    throw ArgumentException("Cannot add types " + ToString(left.Type()) + " and " + ToString(right.Type()) + ".");
}

namespace {

// Subtraction, multiplication, division and remainder take numbers, a Null standing in on one side (which
// then fails as a number).
template <class TOperation>
Value NumberOperation(const Value& left, const Value& right, const char* verb, TOperation operation) {
    using EType = Value::EType;
    const bool numbers =
        (left.Type() == EType::Number && (right.Type() == EType::Number || right.Type() == EType::Null)) ||
        (left.Type() == EType::Null && right.Type() == EType::Number);
    // Unlike operator+, a String is refused here even beside a Number: "Cannot multiply types
    // String and Number."
    if (!numbers)
        throw ArgumentException(std::string("Cannot ") + verb + " types " + ToString(left.Type()) + " and " +
                                ToString(right.Type()) + ".");
    const double first = left.AsNumber();
    return Value(operation(first, right.AsNumber()));
}

} // namespace

Value operator-(const Value& left, const Value& right) {
    return NumberOperation(left, right, "subtract", [](double a, double b) { return a - b; });
}

Value operator*(const Value& left, const Value& right) {
    return NumberOperation(left, right, "multiply", [](double a, double b) { return a * b; });
}

// Division by zero is not tested; with the usual IEEE doubles 1 / 0 gives infinity and 0 / 0
// not-a-number.
Value operator/(const Value& left, const Value& right) {
    return NumberOperation(left, right, "divide", [](double a, double b) { return a / b; });
}

// std::fmod gives the result the sign of the left side: -7 % 3 is -1, not 2.
Value operator%(const Value& left, const Value& right) {
    return NumberOperation(left, right, "modulo", [](double a, double b) { return std::fmod(a, b); });
}

} // namespace Orvantis::Languages::Talmis
