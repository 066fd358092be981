// The clock and the statistics every benchmark shares. Plain C++, so that the start-up driver, which
// is no Qt program, uses them too.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// The monotonic clock, in nanoseconds; the same clock in every process of the machine.
inline long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace bench
