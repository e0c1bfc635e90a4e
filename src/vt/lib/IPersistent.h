#pragma once

namespace Vt::Lib
{

class NativeReader;
class NativeWriter;

// An object that writes itself to a little-endian writer and reads itself back.
class IPersistent
{
public:
    virtual ~IPersistent() = default;
    virtual void RestoreFrom(NativeReader& reader) = 0;
    virtual void StoreTo(NativeWriter& writer) const = 0;
};

} // namespace Vt::Lib
