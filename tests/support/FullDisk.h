#pragma once

namespace Testing {

// While it lives, every file that SQLite writes refuses more bytes as a full disk does.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();
};

} // namespace Testing
