#pragma once

namespace Orvantis::Languages::Common {

// A language's special values, which the generic passes ask for.
template <typename T, typename TRule, typename TScope>
class ILanguage {
public:
    virtual ~ILanguage() = default;
    // The wildcard kind: a syntax rule of it matches any token; as a replacement it keeps the kind.
    virtual bool IsUnknown(T type) const = 0;
    virtual bool IsEof(T type) const = 0;
    virtual bool IsEqual(T left, T right) const = 0;
    virtual T Eof() const = 0;
    // The rule every scope begins with, and the start of the whole pass.
    virtual TRule StartRule() const = 0;
    // The rule taken in the scope that a close uncovers.
    virtual TRule PopScopeRule() const = 0;
    virtual bool IsAny(TScope scope) const = 0;
    virtual bool IsNewLine(T type) const = 0;
};

} // namespace Orvantis::Languages::Common
