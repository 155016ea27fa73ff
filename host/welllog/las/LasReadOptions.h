#pragma once
/// @file LasReadOptions.h

/// How a log file is read. The defaults suit every caller; the threads are
/// settable so that timings can compare one core with several.
struct LasReadOptions {
    /// Threads that read and parse the file; 0 picks one per core. Either
    /// way LasThreads caps the count.
    int threads = 0;
};

/// The threads a read uses: the count asked for, or one per core when none
/// is, never more than a cap. Worked out once per read, so that reading the
/// file, finding its data and parsing it agree.
int LasThreads(const LasReadOptions& options);
