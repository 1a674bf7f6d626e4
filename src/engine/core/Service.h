#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* serviceSlot = nullptr;

void rememberService(void (*destroy)());
} // namespace Detail

// The one T of this run, made on first use. All global state lives in services, so that ending a run (between tests,
// or on a playtest's restart) resets everything. Main thread only.
template <class T>
T& service() {
    if (!Detail::serviceSlot<T>) [[unlikely]] {
        Detail::serviceSlot<T> = new T();
        Detail::rememberService([] {
            delete Detail::serviceSlot<T>;
            Detail::serviceSlot<T> = nullptr;
        });
    }
    return *Detail::serviceSlot<T>;
}

// The service if something has asked for it in this run.
template <class T>
T* findService() {
    return Detail::serviceSlot<T>;
}

// Destroys every service, the newest first.
void resetServices();

} // namespace Engine
