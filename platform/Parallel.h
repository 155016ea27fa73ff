#pragma once
/// @file Parallel.h

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

/// The processors this process may run on: those of its affinity mask, so
/// that a run pinned with taskset counts only the ones it was given.
int UsableCores();

/// Runs work(i) for every i below n on at most `threads` threads, the
/// calling thread one of them; each takes the next index left. Returns once
/// all are done, and throws again the first exception a part threw (the
/// parts not yet begun are then skipped). When no thread can be had, the
/// calling thread does the rest.
template <class Work> void ParallelFor(std::size_t n, int threads, Work&& work)
{
    std::atomic<std::size_t> next{0};
    std::exception_ptr error;
    std::mutex errorLock;
    auto run = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard hold(errorLock);
                if (!error) error = std::current_exception();
                next.store(n);
            }
        }
    };
    const std::size_t helpers = std::min(n, static_cast<std::size_t>(std::max(threads, 1))) - (n > 0 ? 1 : 0);
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            pool.emplace_back(run);
        } catch (const std::system_error&) {
            break;
        }
    }
    run();
    for (std::thread& t : pool)
        t.join();
    if (error) std::rethrow_exception(error);
}
