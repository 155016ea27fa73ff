/*
 * Feeds the fuzzer's bytes to CheckPlotReader as a binary plot.
 */
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return CheckPlotReader(data, size, PlotFileFormat::Binary);
}
