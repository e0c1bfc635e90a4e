#pragma once

namespace Vt::Lib
{

// An item the user may close.
class ICloseable
{
public:
    virtual ~ICloseable() = default;
    virtual bool CanClose() const = 0;
    virtual void Close() = 0;
};

} // namespace Vt::Lib
