#pragma once

#include <pthread.h>

namespace copybook {

// Reads the system's font configuration and font caches on a thread of its
// own while the process goes on loading its libraries. Reading them is the
// largest part of the first text the app lays out, and nothing else needs
// the processor then: started first thing in main(), it is done, or nearly,
// by the time the first font is asked for.
class FontConfigWarmup {
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

    // Returns once the configuration is read; called before the first font
    // is asked for, so the two threads never both read it.
    void wait();

private:
    pthread_t m_thread{};
    bool m_running = false;
};

}  // namespace copybook
