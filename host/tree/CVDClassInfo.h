#pragma once
/// @file CVDClassInfo.h

class CVDFile;

/// A class record of the object tree: the name under which nodes of a class
/// are created and stored, its factory and its base. Records register
/// themselves when built (at module load, as statics) and leave the registry
/// when destroyed (at module unload).
class CVDClassInfo {
public:
    using CreateFn = CVDFile* (*)();
    using BaseFn = CVDClassInfo* (*)();

    CVDClassInfo(const char* name, CreateFn create, BaseFn getBase);
    ~CVDClassInfo();
    CVDClassInfo(const CVDClassInfo&) = delete;
    CVDClassInfo& operator=(const CVDClassInfo&) = delete;

    const char* GetName() const { return m_name; }
    /// A new node of the class, or null when it has no factory or
    /// allocation fails.
    CVDFile* CreateObject() const;
    CVDClassInfo* GetBaseClass() const;
    /// True for this class and every class derived from base.
    bool IsDerivedFrom(const CVDClassInfo* base) const;

    /// The registered record of that name, or null.
    static CVDClassInfo* FromName(const char* name);

private:
    const char* m_name;
    CreateFn m_create;
    BaseFn m_getBase;
};
