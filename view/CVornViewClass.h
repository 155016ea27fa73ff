#pragma once
/// @file CVornViewClass.h

#include <string>
#include <vector>

class CVornView;

/// A run-time class record of a view: the host creates views by name. A
/// record registers itself when built (a plug-in builds its records when it
/// loads) and leaves the registry when destroyed (when it unloads).
class CVornViewClass {
public:
    using CreateFn = CVornView* (*)();

    CVornViewClass(const char* name, const char* baseName, unsigned schema, CreateFn create);
    ~CVornViewClass();
    CVornViewClass(const CVornViewClass&) = delete;
    CVornViewClass& operator=(const CVornViewClass&) = delete;

    const char* GetName() const { return m_name; }
    const char* GetBaseName() const { return m_baseName; }
    /// 0xFFFF: the class is not serialisable.
    unsigned GetSchema() const { return m_schema; }
    /// A new view, owned by the caller; null when the class cannot create.
    CVornView* CreateObject() const;

    /// The newest live record of that name, or null.
    static const CVornViewClass* FromName(const char* name);
    /// The registered names, sorted.
    static std::vector<std::string> Names();

private:
    const char* m_name;
    const char* m_baseName;
    unsigned m_schema;
    CreateFn m_create;
};
