/*
 * Runs fontconfig's FcInit on its own thread, joined by Wait or, at the latest, by the destructor.
 */
#include "app/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

namespace ToberController
{

FontConfigPreload::FontConfigPreload() : m_thread([] { FcInit(); })
{
}

FontConfigPreload::~FontConfigPreload()
{
    Wait();
}

void FontConfigPreload::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace ToberController
