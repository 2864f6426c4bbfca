#pragma once

#include <pthread.h>
#include <QString>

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

    // The face the generic "Sans Serif" stands for on this system (what
    // Qt's font database would resolve it to on the first text drawn with
    // it), found on the same thread; empty when none is installed. Waits.
    QString sansSerifFace();

private:
    static void* read(void* self);

    pthread_t m_thread{};
    bool m_running = false;
    QString m_sansSerif;
};

}  // namespace copybook
