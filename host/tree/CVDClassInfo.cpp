#include "CVDClassInfo.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

// A name maps to every live record of that name, newest last: the newest
// shadows the older ones until it is destroyed.
using Registry = std::map<std::string, std::vector<CVDClassInfo*>, std::less<>>;

// Function-local so that it exists before the first record registers,
// whichever module or translation unit builds that record.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// A chain of bases longer than this can only be a cycle.
constexpr int kMaxBaseDepth = 256;

} // namespace

CVDClassInfo::CVDClassInfo(const char* name, CreateFn create, BaseFn getBase)
    : m_name(name ? name : ""), m_create(create), m_getBase(getBase)
{
    TheRegistry()[m_name].push_back(this);
}

CVDClassInfo::~CVDClassInfo()
{
    Registry& registry = TheRegistry();
    auto it = registry.find(m_name);
    if (it == registry.end()) return;
    auto& records = it->second;
    records.erase(std::remove(records.begin(), records.end(), this), records.end());
    if (records.empty()) registry.erase(it);
}

CVDFile* CVDClassInfo::CreateObject() const
{
    if (!m_create) return nullptr;
    try {
        return m_create();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

CVDClassInfo* CVDClassInfo::GetBaseClass() const
{
    return m_getBase ? m_getBase() : nullptr;
}

bool CVDClassInfo::IsDerivedFrom(const CVDClassInfo* base) const
{
    if (!base) return false;
    // A record that shadows another stands for the same class, so a class
    // is recognised by its name as well as by its record.
    const CVDClassInfo* info = this;
    for (int depth = 0; info && depth < kMaxBaseDepth; ++depth) {
        if (info == base || std::strcmp(info->m_name, base->m_name) == 0) return true;
        info = info->GetBaseClass();
    }
    return false;
}

CVDClassInfo* CVDClassInfo::FromName(const char* name)
{
    if (!name) return nullptr;
    Registry& registry = TheRegistry();
    auto it = registry.find(std::string_view(name));
    if (it == registry.end() || it->second.empty()) return nullptr;
    return it->second.back();
}
