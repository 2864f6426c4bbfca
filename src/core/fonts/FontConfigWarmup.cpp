#include "core/fonts/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace copybook {

namespace {
void* readFontConfig(void*) {
    // The configuration it loads becomes fontconfig's current one, the one
    // Qt's font database then finds already in place.
    FcInit();
    return nullptr;
}
}  // namespace

// The scheduler tends to start a new thread on the processor of the thread
// that made it, where the two take turns for milliseconds before either
// moves: the reading would then slow the very start it is there to speed
// up. So it is kept off the main thread's processor, and where there is no
// other, not started at all: the first font read does the work as before.
FontConfigWarmup::FontConfigWarmup() {
    cpu_set_t elsewhere;
    CPU_ZERO(&elsewhere);
    if (sched_getaffinity(0, sizeof elsewhere, &elsewhere) != 0) return;
    const int here = sched_getcpu();
    if (here >= 0) CPU_CLR(here, &elsewhere);
    if (CPU_COUNT(&elsewhere) == 0) return;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
    m_running = pthread_create(&m_thread, &attributes, readFontConfig, nullptr) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigWarmup::~FontConfigWarmup() { wait(); }

void FontConfigWarmup::wait() {
    if (!m_running) return;
    pthread_join(m_thread, nullptr);
    m_running = false;
}

}  // namespace copybook
