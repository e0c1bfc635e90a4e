#pragma once
#include "vt/lib/TextCompare.h"

#include <string>

namespace Vt::Lib
{

// A named item, ordered by its name (sorted lists of INamed use CompareTo).
class INamed
{
public:
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
    virtual int CompareTo(const INamed& other) const { return CompareText(Name(), other.Name()); }
};

} // namespace Vt::Lib
