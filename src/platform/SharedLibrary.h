#pragma once
// A shared library loaded at run time, for one that only a later feature needs, so the program
// starts without it. Stays loaded for the program's life. Throws std::runtime_error when the
// library or a symbol cannot be found.
#include <stdexcept>
#include <string>

namespace Platform
{

class SharedLibrary
{
public:
    explicit SharedLibrary(const char* soname);

    template <typename Function> void Resolve(Function*& function, const char* name) const
    {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    void* m_handle;
};

} // namespace Platform
