#pragma once
/// @file WellGenerator.h
/// The bundled example well, made by a deterministic geological model so the
/// committed file can be regenerated and checked byte for byte.

#include <string>

/// The LAS 2.0 text of the example well KESTREL-1: 1500 m to about 2000 m at
/// 0.1524 m, eleven curves over a sand-shale sequence with gas and oil sands,
/// a limestone stringer, a coal streak and a few missing runs.
std::string GenerateKestrel1Las();

/// The file name the bundled well is stored under in examples/.
inline constexpr const char* kKestrel1FileName = "KESTREL-1.las";
