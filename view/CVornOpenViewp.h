#pragma once
/// @file CVornOpenViewp.h

#include <cstddef>
#include <vector>

class CVDFile;

/// The host's open parameter: the objects a view is asked to show.
struct CVornOpenViewp {
    std::vector<CVDFile*> m_objects;
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    CVDFile* GetAt(int i) const { return m_objects[static_cast<std::size_t>(i)]; }
};
