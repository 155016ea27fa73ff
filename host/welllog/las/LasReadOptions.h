#pragma once
/// @file LasReadOptions.h

/// How a log file is read. The defaults suit every caller; the threads are
/// settable so that timings can compare one core with several.
struct LasReadOptions {
    /// Threads that read and parse the file; 0 picks one per core. Either
    /// way LasThreads caps the count.
    int threads = 0;
    /// The largest file read, in bytes; 0 is the machine's memory, which
    /// the text and the table it becomes have to fit in.
    unsigned long long maxFileBytes = 0;
    /// A file larger than four times this many bytes is read this many at a
    /// time, so that the load never holds its whole text; 0 is 64 MB.
    unsigned long long windowBytes = 0;
    /// The run read of a file that holds several, from 1; 0 reads the first
    /// and, when there are more, says so in a warning.
    int run = 0;
};

/// The threads a read uses: the count asked for, or one per core when none
/// is, never more than a cap. Worked out once per read, so that reading the
/// file, finding its data and parsing it agree.
int LasThreads(const LasReadOptions& options);
