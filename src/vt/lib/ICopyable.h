#pragma once

namespace Vt::Lib
{

// Copies the state of another object of the same kind.
class ICopyable
{
public:
    virtual ~ICopyable() = default;
    virtual void CopyFrom(const ICopyable& other) = 0;
};

} // namespace Vt::Lib
