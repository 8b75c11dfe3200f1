#pragma once

#include "services/localization/bbcode/BbCodeText.h"

#include <string>
#include <string_view>

namespace Zelk::BbCode {

using Orvantis::Languages::BbCode::BbCodeText;
using Orvantis::Languages::BbCode::BbTag;

// One family of game tags; the provider asks each in binding order and the first that accepts
// writes the tag. A provider of void tags is never asked to open or close, and the other way round.
class IBbFormatSubProvider {
public:
    virtual ~IBbFormatSubProvider() = default;
    virtual bool Accepts(const BbTag& tag) const = 0;
    virtual void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) = 0;
    virtual void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) = 0;
    virtual void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) = 0;
};

// A sub-provider of void tags only.
class AVoidBbFormatSubProvider : public IBbFormatSubProvider {
public:
    void Open(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
    void Close(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// A sub-provider of containers only.
class AContainerBbFormatSubProvider : public IBbFormatSubProvider {
public:
    void Void(const BbCodeText& code, std::string& builder, const BbTag& tag) override;
};

// ASCII letters compared without case, as tag names are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace Zelk::BbCode
