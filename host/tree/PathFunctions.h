#pragma once
/// @file PathFunctions.h
/// Path helpers of the host. Paths use "/" and are UTF-8.

#include "platform/CString.h"

/// Resolves relative against the folder of the module (shared library or
/// program) that contains address. Returns false when the module cannot be
/// found.
bool GetModulePathOfAddress(const void* address, const char* relative, CString& out);

namespace telvan_detail {
// Internal linkage: every module that includes this header gets its own
// anchor, so the address below lies in the calling module.
static const char s_moduleAnchor = 0;
} // namespace telvan_detail

/// Resolves relative (say "../Defaults") against the folder of the calling
/// module itself, normalised, without a trailing "/".
static inline bool GetModulePathOf(const char* relative, CString& out)
{
    return GetModulePathOfAddress(&telvan_detail::s_moduleAnchor, relative, out);
}

/// The folder part of a path, without a trailing "/" ("." for a bare name,
/// "/" for a file at the root).
bool GetPath(const char* path, CString& out);
/// relative resolved against the folder base, with "." and ".." folded; an
/// absolute relative is returned as it stands (normalised).
bool GetAbsPathName(const char* base, const char* relative, CString& out);
/// Creates the folder and any missing parents; true when it exists afterwards.
bool MakeDir(const char* path);
