#pragma once

#include <fstream>

#include <unistd.h>

namespace morvanel {

// The process's resident memory in kilobytes, from /proc/self/statm; 0 where it cannot be read.
inline long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace morvanel
