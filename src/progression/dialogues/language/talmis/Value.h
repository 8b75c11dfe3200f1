#pragma once

#include "progression/dialogues/language/talmis/ObjectRef.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvantis::Languages::Talmis {

// Numbers as script texts read: the invariant general format with 15 significant digits ("0.3",
// "1E+15", "1E-05", "Infinity").
std::string NumberText(double number);
// The shortest text that reads back as the same number, in the same layout.
std::string RoundTripText(double number);
// A text read as a number in the invariant culture; one beyond the double range is an infinity.
// Throws the format error for a text that is not a number.
double ParseNumber(std::string_view text);

// The one dynamic value scripts compute with. Immutable once built, so copies share freely.
class Value {
public:
    enum class EType : std::int32_t {
        Number = 0,
        String = 1,
        Bool = 2,
        Variable = 3,
        Null = 4,
        Object = 5,
    };

    // The values made once and shared.
    static const Value& Null();
    static const Value& True();
    static const Value& False();

    // Null.
    Value() = default;
    // That kind, every other field at its default.
    explicit Value(EType type) : _type(type) {}

    // From a native object: none is Null, a text a String, a number a Number, a flag a Bool. Other types
    // do not compile.
    Value(std::nullptr_t) {}
    Value(std::string text) : _type(EType::String), _stringValue(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : _type(text ? EType::String : EType::Null) {
        if (text) _stringValue = text;
    }
    Value(std::int32_t number) : _type(EType::Number), _numberValue(number) {}
    Value(double number) : _type(EType::Number), _numberValue(number) {}
    Value(float number) : _type(EType::Number), _numberValue(number) {}
    Value(bool flag) : _type(EType::Bool), _boolValue(flag) {}

    // From a native object read as the declared kind (the parser's literals: a number's text as a Number).
    template <class T>
    Value(const T& object, EType type) : _type(type) {
        Build(NativeOf(object));
    }

    // A value built from another one: its kind and the one field of that kind. An Object value can't be
    // copied this way.
    static Value CopyOf(const Value& other);

    EType Type() const { return _type; }
    double NumberValue() const { return _numberValue; }
    const std::optional<std::string>& VariableName() const { return _variableName; }
    const std::optional<std::string>& StringValue() const { return _stringValue; }
    bool BoolValue() const { return _boolValue; }
    const ObjectRef& ObjectValue() const { return _objectValue; }

    double AsNumber() const;
    bool AsBool() const;
    std::string AsString() const;
    // None for Null.
    const ObjectRef& AsObject() const;

    // The value as the native object it stands for; none for Null, or a String without text.
    struct Backing {
        enum class EKind : std::uint8_t { None, Number, String, Bool } Kind = EKind::None;
        double Number = 0;
        const std::string* String = nullptr;
        bool Flag = false;
    };
    Backing BackingValue() const;

    // -1, 0 or 1. An absent other sorts first.
    std::int32_t CompareTo(const Value& other) const;
    std::int32_t CompareTo(const Value* other) const { return other ? CompareTo(*other) : 1; }

    // Numbers are equal within 0.000001. An absent other is never equal.
    bool Equals(const Value& other) const;
    bool Equals(const Value* other) const { return other && Equals(*other); }
    std::int32_t GetHashCode() const;

    // "[Kind 'backing text']".
    std::string ToString() const;

    friend Value operator+(const Value& left, const Value& right);
    friend Value operator-(const Value& left, const Value& right);
    friend Value operator*(const Value& left, const Value& right);
    friend Value operator/(const Value& left, const Value& right);
    friend Value operator%(const Value& left, const Value& right);
    friend bool operator>(const Value& left, const Value& right) { return left.CompareTo(right) == 1; }
    friend bool operator<(const Value& left, const Value& right) { return left.CompareTo(right) == -1; }
    friend bool operator>=(const Value& left, const Value& right) { return left.CompareTo(right) >= 0; }
    friend bool operator<=(const Value& left, const Value& right) { return left.CompareTo(right) <= 0; }

private:
    // A native object as the declared-kind constructor sees it.
    struct Native {
        enum class EKind : std::uint8_t { None, Number, String, Bool, Object, Other } Kind = EKind::None;
        double Number = 0;
        std::string_view Text;
        bool Flag = false;
        const ObjectRef* Object = nullptr;
        // The object's own text and its type's name, for the messages of failed conversions.
        std::string Printed;
        std::string TypeName;
    };

    template <class T>
    static Native NativeOf(const T& object) {
        using U = std::remove_cvref_t<T>;
        Native native;
        if constexpr (std::is_same_v<U, std::nullptr_t>) {
        } else if constexpr (std::is_same_v<U, bool>) {
            native.Kind = Native::EKind::Bool;
            native.Flag = object;
            native.Printed = object ? "True" : "False";
            native.TypeName = "Boolean";
        } else if constexpr (std::is_same_v<U, double> || std::is_same_v<U, float> || std::is_same_v<U, std::int32_t>) {
            native.Kind = Native::EKind::Number;
            native.Number = static_cast<double>(object);
            native.Printed = RoundTripText(native.Number);
            native.TypeName = std::is_same_v<U, double> ? "Double" : (std::is_same_v<U, float> ? "Single" : "Int32");
        } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
            native.Kind = Native::EKind::String;
            native.Text = object;
            native.Printed = std::string(object);
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            if (object) {
                native.Kind = Native::EKind::String;
                native.Text = object;
                native.Printed = object;
            }
        } else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_extent_t<U>, char>) {
            native.Kind = Native::EKind::String;
            native.Text = std::string_view(object);
            native.Printed = std::string(native.Text);
        } else if constexpr (std::is_same_v<U, ObjectRef>) {
            if (object) {
                native.Kind = Native::EKind::Object;
                native.Object = &object;
                native.Printed = object.TypeName();
                native.TypeName = native.Printed;
            }
        } else if constexpr (std::is_same_v<U, Value>) {
            native.Kind = Native::EKind::Other;
            native.Printed = object.ToString();
            native.TypeName = "Value";
        } else {
            static_assert(sizeof(U) == 0,
                          "A script value is made of none, a text, a number, a flag, a value or an object");
        }
        if (native.Kind == Native::EKind::String) native.TypeName = "String";
        return native;
    }

    void Build(const Native& native);

    EType _type = EType::Null;
    double _numberValue = 0;
    std::optional<std::string> _variableName;
    std::optional<std::string> _stringValue;
    bool _boolValue = false;
    ObjectRef _objectValue;
};

// The kind's name; the number for a kind outside the list.
std::string ToString(Value::EType type);

// The order of script texts: culture-invariant, case folded first, then lower before upper case at the
// first difference, then by code point.
std::int32_t CompareText(std::string_view left, std::string_view right);

} // namespace Orvantis::Languages::Talmis
