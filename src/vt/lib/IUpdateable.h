#pragma once

namespace Vt::Lib
{

// Called on every tick of a page's 100 ms UI timer on the shown content (meters, live values).
class IUpdateable
{
public:
    virtual ~IUpdateable() = default;
    virtual void Update() = 0;
};

} // namespace Vt::Lib
