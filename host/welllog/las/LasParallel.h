#pragma once
/// @file LasParallel.h

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

/// How many parts to cut bytes into: one per perPart bytes, at least one and
/// at most one per thread.
inline std::size_t LasParts(std::size_t bytes, std::size_t perPart, int threads)
{
    return std::clamp<std::size_t>(bytes / perPart, 1, static_cast<std::size_t>(std::max(threads, 1)));
}

/// Runs work(i) for every i below n: i = 0 on the calling thread, the others
/// each on a thread of its own, or on the calling thread when no thread can
/// be had. Returns once all are done; the first exception a part threw is
/// thrown again then.
template <class Work> void LasRunParallel(std::size_t n, Work&& work)
{
    std::vector<std::exception_ptr> errors(n);
    auto guarded = [&](std::size_t i) {
        try {
            work(i);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    std::vector<std::size_t> here = {0};
    for (std::size_t i = 1; i < n; ++i) {
        try {
            pool.emplace_back(guarded, i);
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    for (std::size_t i : here)
        guarded(i);
    for (std::thread& t : pool)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}
