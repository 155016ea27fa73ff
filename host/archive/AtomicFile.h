#pragma once
/// @file AtomicFile.h

#include <functional>
#include <string>

class CFile;

/// Writes a file whole or not at all: writer fills a new file beside path,
/// which is flushed to the disk and then renamed over path. When writer
/// throws, or any step fails, the new file is removed, whatever was at path
/// stays as it was, and the result is false with the reason in *error.
///
/// The new file is ".NAME.telvan-XXXXXX" beside path. One that a write
/// killed on the way left behind is removed by the next write to path: a
/// regular file of this user, last written before this process began, that
/// no write still going on holds locked.
///
/// A path that is a symbolic link replaces the file the link leads to. A
/// path that exists and is not a regular file (a pipe, a terminal, a
/// device such as /dev/stdout) cannot be replaced without destroying it, so
/// it is opened and written in place instead, as a stream. A link that
/// leads nowhere is refused: what it was meant to reach is not known.
bool WriteFileAtomically(const char* path, const std::function<void(CFile&)>& writer, std::string* error);
