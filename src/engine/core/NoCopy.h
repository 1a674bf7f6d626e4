#pragma once

namespace Engine {

// A base for what is neither copied nor moved: what owns a handle, a lock or a folder, and what others point into.
class NoCopy {
public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;

protected:
    NoCopy() = default;
    ~NoCopy() = default;
};

} // namespace Engine
