#!/usr/bin/env python3
"""Times numpy.loadtxt on the benchmark's generated log, for comparison.

Usage: compare_numpy.py BENCH_BINARY [ROWS]
The binary writes the log (telvan_bench_las --write FILE ROWS); numpy reads
its data section. Needs Debian's python3-numpy.
"""
import os
import sys
import tempfile
import time

import numpy


def main():
    binary = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    fd, path = tempfile.mkstemp(suffix=".las")
    os.close(fd)
    try:
        if os.spawnv(os.P_WAIT, binary, [binary, "--write", path, str(rows)]) != 0:
            sys.exit("could not write the log")
        with open(path, "rb") as f:
            header = 0
            for line in f:
                header += 1
                if line.startswith(b"~A"):
                    break
        start = time.perf_counter()
        table = numpy.loadtxt(path, skiprows=header)
        seconds = time.perf_counter() - start
        print(f"numpy {numpy.__version__} loadtxt: {table.shape[0]} rows x {table.shape[1]} columns "
              f"in {seconds * 1000:.0f} ms")
    finally:
        os.remove(path)


if __name__ == "__main__":
    main()
