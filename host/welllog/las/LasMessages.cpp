/*
 * Warnings gather in the order they are found and are sorted only when taken, which moves the list
 * out.
 */
#include "LasMessages.h"

#include <algorithm>

std::vector<LoadMessage> LasMessages::TakeWarnings()
{
    std::stable_sort(m_warnings.begin(), m_warnings.end(),
                     [](const LoadMessage& a, const LoadMessage& b) { return a.line < b.line; });
    return std::move(m_warnings);
}

std::string LasMessages::Counted(int n, const char* one, const char* many)
{
    return n == 1 ? std::string("1 ") + one : std::to_string(n) + " " + many;
}
