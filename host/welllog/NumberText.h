#pragma once
/// @file NumberText.h
/// Numbers as the well log shows them in messages and descriptions.

#include <charconv>
#include <string>

/// The shortest text that reads back as v ("12.05", not
/// 12.050000190734863 for a float).
template <typename T> std::string ShortestText(T v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
