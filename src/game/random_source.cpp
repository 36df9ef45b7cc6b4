#include "random_source.h"

namespace morvanel {

uint64_t SeededRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::Below(int n) {
    if (n <= 1) return 0;
    // Reject the top sliver of the 64-bit range so that every r is equally likely.
    const uint64_t bound = uint64_t(n);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x;
    do {
        x = Next();
    } while (x >= limit);
    return int(x % bound);
}

} // namespace morvanel
