#pragma once
/// @file LasReadOptions.h

/// How a log file is read. The defaults suit every caller; the threads are
/// settable so that timings can compare one core with several.
struct LasReadOptions {
    /// Threads that parse the data section; 0 picks one per core, up to a cap.
    int threads = 0;
};
