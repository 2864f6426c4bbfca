#include "core/fonts/FontConfigWarmup.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace copybook {

namespace {
QString matchedFamily(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString found;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        found = QString::fromUtf8(reinterpret_cast<const char*>(name));
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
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
    m_running = pthread_create(&m_thread, &attributes, &FontConfigWarmup::read, this) == 0;
    pthread_attr_destroy(&attributes);
}

FontConfigWarmup::~FontConfigWarmup() { wait(); }

void* FontConfigWarmup::read(void* self) {
    // The configuration it loads becomes fontconfig's current one, the one
    // Qt's font database then finds already in place.
    if (FcInit()) static_cast<FontConfigWarmup*>(self)->m_sansSerif = matchedFamily("Sans Serif");
    return nullptr;
}

void FontConfigWarmup::wait() {
    if (!m_running) return;
    pthread_join(m_thread, nullptr);
    m_running = false;
}

QString FontConfigWarmup::sansSerifFace() {
    wait();
    return m_sansSerif;
}

}  // namespace copybook
