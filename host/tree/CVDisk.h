#pragma once
/// @file CVDisk.h

#include "CVDFile.h"

/// A container node, used as a member of another node (a plot's tracks, say).
/// Destroying it destroys its children.
class CVDisk : public CVDFile {
public:
    CVDisk() = default;
    /// A disk held as a member of owner: paths and lookups climb through owner.
    explicit CVDisk(CVDFile* owner) { SetMemberOf(owner); }

    CVDisk* GetDisk() override { return this; }
    CVDClassInfo* GetClass() override { return &sClassInfo; }

    static CVDClassInfo sClassInfo;
    static const char* const classCVDisk;
    static CVDFile* CreateObject();
    static CVDClassInfo* GetBaseClass();
};
