/*
 * Turns a failed dlopen or dlsym into an exception carrying the name asked for.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Platform
{

// RTLD_NOW binds undefined symbols during the load, so an unmet dependency fails here, not at a
// later call.
SharedLibrary::SharedLibrary(const char* soname) : m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (m_handle == nullptr)
        throw std::runtime_error(std::string(soname) + " could not be loaded: " + ::dlerror());
}

void* SharedLibrary::Symbol(const char* name) const
{
    void* symbol = ::dlsym(m_handle, name);
    if (symbol == nullptr)
        throw std::runtime_error(std::string("A loaded library lacks ") + name);
    return symbol;
}

} // namespace Platform
