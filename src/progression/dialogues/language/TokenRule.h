#pragma once

#include "progression/dialogues/language/Text.h"
#include "progression/dialogues/language/Token.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvantis::Languages::Common {

// The bytes a match may start with; the token table tries a rule only where its first byte can match.
using ByteSet = std::bitset<256>;

inline std::size_t ByteOf(char c) { return static_cast<unsigned char>(c); }

// One way of recognising a token. Positions and lengths are in bytes of the UTF-8 text; literals are
// ASCII, so every match ends on a character boundary.
template <NamedEnum T>
class TokenRule {
public:
    explicit TokenRule(T type) : Type(type) {}
    virtual ~TokenRule() = default;
    TokenRule(const TokenRule&) = delete;
    TokenRule& operator=(const TokenRule&) = delete;

    // The length of the match at `position`, 0 for none. Reads the input in place.
    virtual std::size_t Check(std::string_view input, std::size_t position) const = 0;

    // Whether Check would give a match: stop tests need no length.
    virtual bool Matches(std::string_view input, std::size_t position) const { return Check(input, position) != 0; }
    // A superset of the first bytes of every match, kept up to date as the rule is configured.
    const ByteSet& FirstBytes() const { return _first; }
    // Grows with every change of what the rule matches, so rules that stop at it know to look again.
    uint64_t Revision() const { return _revision; }

    TokenRule& Condition(std::string condition) {
        Text::RequireAscii(condition, "A token rule's condition");
        _condition = std::move(condition);
        Changed();
        return *this;
    }
    TokenRule& Skip() {
        IsSkip = true;
        return *this;
    }
    TokenRule& Replace(std::string replacement) {
        _replace = std::move(replacement);
        return *this;
    }
    bool IsReplace() const { return !_replace.empty(); }
    const std::string& Replacement() const { return _replace; }

    // The literal test of the rules that open with one: a literal running past the end does not match.
    static bool IsBrace(std::string_view input, std::size_t position, std::string_view literal) {
        return position <= input.size() && input.size() - position >= literal.size() &&
               input.compare(position, literal.size(), literal) == 0;
    }

    T Type;
    bool IsSkip = false;

protected:
    virtual ByteSet ComputeFirstBytes() const { return ByteSet().set(); }
    // An opening literal's first byte; an empty literal opens anywhere.
    static ByteSet OpeningBytes(std::string_view literal) {
        return literal.empty() ? ByteSet().set() : ByteSet().set(ByteOf(literal[0]));
    }
    void Changed() {
        _first = ComputeFirstBytes();
        ++_revision;
    }

    std::string _condition;
    std::string _replace;

private:
    ByteSet _first = ByteSet().set();
    uint64_t _revision = 0;
};

// The condition literal itself, case-sensitively; no word boundary is needed after it.
template <NamedEnum T>
class Exactly : public TokenRule<T> {
public:
    using TokenRule<T>::TokenRule;
    std::size_t Check(std::string_view input, std::size_t position) const override {
        const std::string& literal = this->_condition;
        if (literal.empty() || !TokenRule<T>::IsBrace(input, position, literal)) return 0;
        return literal.size();
    }

protected:
    ByteSet ComputeFirstBytes() const override {
        ByteSet first;
        if (!this->_condition.empty()) first.set(ByteOf(this->_condition[0]));
        return first;
    }
};

// A run of characters that all occur in the condition, read as a set.
template <NamedEnum T>
class Contains : public TokenRule<T> {
public:
    using TokenRule<T>::TokenRule;
    std::size_t Check(std::string_view input, std::size_t position) const override {
        // Its first bytes are exactly its set once a condition is given.
        if (this->_condition.empty()) return 0;
        const ByteSet& set = this->FirstBytes();
        std::size_t end = position;
        while (end < input.size() && set.test(ByteOf(input[end]))) ++end;
        return end - position;
    }
    bool Matches(std::string_view input, std::size_t position) const override {
        return !this->_condition.empty() && position < input.size() && this->FirstBytes().test(ByteOf(input[position]));
    }

protected:
    ByteSet ComputeFirstBytes() const override {
        ByteSet set;
        for (const char c : this->_condition) set.set(ByteOf(c));
        return set;
    }
};

// The opening literal and the rest of its line, without the line feed.
template <NamedEnum T>
class ToEndOfLine : public TokenRule<T> {
public:
    using TokenRule<T>::TokenRule;
    std::size_t Check(std::string_view input, std::size_t position) const override {
        const std::string& literal = this->_condition;
        if (!TokenRule<T>::IsBrace(input, position, literal)) return 0;
        const std::size_t feed = input.find('\n', position + literal.size());
        return (feed == std::string_view::npos ? input.size() : feed) - position;
    }
    bool Matches(std::string_view input, std::size_t position) const override {
        const std::string& literal = this->_condition;
        if (!TokenRule<T>::IsBrace(input, position, literal)) return false;
        return !literal.empty() || (position < input.size() && input[position] != '\n');
    }

protected:
    ByteSet ComputeFirstBytes() const override { return TokenRule<T>::OpeningBytes(this->_condition); }
};

// From the left literal through the first right literal after it; no nesting, may span lines.
template <NamedEnum T>
class Brace : public TokenRule<T> {
public:
    using TokenRule<T>::TokenRule;
    Brace& Left(std::string left) {
        Text::RequireAscii(left, "A brace rule's left literal");
        _left = std::move(left);
        this->Changed();
        return *this;
    }
    Brace& Right(std::string right) {
        Text::RequireAscii(right, "A brace rule's right literal");
        _right = std::move(right);
        this->Changed();
        return *this;
    }
    std::size_t Check(std::string_view input, std::size_t position) const override {
        if (!TokenRule<T>::IsBrace(input, position, _left)) return 0;
        const std::size_t right = input.find(_right, position + _left.size());
        if (right == std::string_view::npos) return 0;
        return right + _right.size() - position;
    }

protected:
    ByteSet ComputeFirstBytes() const override { return TokenRule<T>::OpeningBytes(_left); }

    std::string _left;
    std::string _right;
};

// Everything up to the first place where one of its stop rules matches, or to the end of the input.
template <NamedEnum T>
class Any : public TokenRule<T> {
public:
    using TokenRule<T>::TokenRule;

    template <typename... Rules>
    Any& Until(const std::shared_ptr<Rules>&... rules) {
        (Append(rules), ...);
        return *this;
    }
    Any& Until(const std::vector<std::shared_ptr<TokenRule<T>>>& rules) {
        for (const auto& rule : rules) Append(rule);
        return *this;
    }
    const std::vector<std::shared_ptr<TokenRule<T>>>& UntilRules() const { return _until; }

    std::size_t Check(std::string_view input, std::size_t position) const override {
        if (position >= input.size()) return 0;
        // A stop rule can only match where one of its first bytes stands, so only those places are tried.
        const ByteSet& stops = Stops();
        for (std::size_t at = position; at < input.size(); ++at) {
            if (!stops.test(ByteOf(input[at]))) continue;
            for (const auto& rule : _until)
                if (rule->Matches(input, at)) return at - position;
        }
        return input.size() - position;
    }
    bool Matches(std::string_view input, std::size_t position) const override {
        if (position >= input.size()) return false;
        if (!Stops().test(ByteOf(input[position]))) return true;
        for (const auto& rule : _until)
            if (rule->Matches(input, position)) return false;
        return true;
    }

private:
    void Append(const std::shared_ptr<TokenRule<T>>& rule) {
        if (!rule) throw Platform::Exception("An any rule can't stop at a missing rule");
        if (std::find(_until.begin(), _until.end(), rule) != _until.end()) return;
        _until.push_back(rule);
    }
    // A stop rule's literal may still be set after it was listed: the set is taken again when one changed.
    const ByteSet& Stops() const {
        uint64_t key = _until.size();
        for (const auto& rule : _until) key += rule->Revision();
        if (key != _stopsKey) {
            _stops.reset();
            for (const auto& rule : _until) _stops |= rule->FirstBytes();
            _stopsKey = key;
        }
        return _stops;
    }

    std::vector<std::shared_ptr<TokenRule<T>>> _until;
    mutable ByteSet _stops;
    mutable uint64_t _stopsKey = UINT64_MAX;
};

} // namespace Orvantis::Languages::Common
