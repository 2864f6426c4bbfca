#pragma once

// Hand-offs that ThreadSanitizer cannot see by itself. Qt is not built
// with it, so the locks inside Qt's thread pool (QtConcurrent's waits, a
// pooled thread taking a task) order nothing as far as it knows, and every
// access on either side of such a hand-off looks like a race. Where our
// code waits for work it gave to Qt's pool, it says so with these: what
// one side did before `release(token)` happens before what the other does
// after `acquire(token)`. Without ThreadSanitizer they are nothing.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define COPYBOOK_HAS_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) && !defined(COPYBOOK_HAS_TSAN)
#define COPYBOOK_HAS_TSAN 1
#endif

#ifdef COPYBOOK_HAS_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace copybook::tsan {

inline void release([[maybe_unused]] const void* token) {
#ifdef COPYBOOK_HAS_TSAN
    __tsan_release(const_cast<void*>(token));
#endif
}

inline void acquire([[maybe_unused]] const void* token) {
#ifdef COPYBOOK_HAS_TSAN
    __tsan_acquire(const_cast<void*>(token));
#endif
}

}  // namespace copybook::tsan
