#pragma once
// Loads the system's font configuration on a thread of its own while Qt starts and the services
// are composed: parsing it takes several milliseconds, and the first window needs it before its
// first frame. Qt's own use of it later finds it loaded.
#include <thread>

namespace ToberController
{

class FontConfigPreload
{
public:
    FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;
    ~FontConfigPreload();

    // Returns once the configuration is loaded (at once after the first call). Call it before
    // anything measures or draws text, so the loading is not done twice.
    void Wait();

private:
    std::thread m_thread;
};

} // namespace ToberController
