#pragma once
/// @file AtomicFile.h

#include <functional>
#include <string>

class CFile;

/// Writes a file whole or not at all: writer fills a new file beside path,
/// which is flushed to the disk and then renamed over path. When writer
/// throws, or any step fails, the new file is removed, whatever was at path
/// stays as it was, and the result is false with the reason in *error.
bool WriteFileAtomically(const char* path, const std::function<void(CFile&)>& writer, std::string* error);
