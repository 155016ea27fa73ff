#include "CVornViewClass.h"

#include <algorithm>
#include <map>
#include <new>

namespace {

// A name maps to every live record of that name, newest last: a plug-in
// loaded twice shadows its older record until it unloads.
using Registry = std::map<std::string, std::vector<const CVornViewClass*>, std::less<>>;

// Function-local so that it exists before the first record registers,
// whichever library builds that record.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

CVornViewClass::CVornViewClass(const char* name, const char* baseName, unsigned schema, CreateFn create)
    : m_name(name ? name : ""), m_baseName(baseName ? baseName : ""), m_schema(schema), m_create(create)
{
    TheRegistry()[m_name].push_back(this);
}

CVornViewClass::~CVornViewClass()
{
    Registry& registry = TheRegistry();
    auto it = registry.find(std::string_view(m_name));
    if (it == registry.end()) return;
    auto& records = it->second;
    records.erase(std::remove(records.begin(), records.end(), this), records.end());
    if (records.empty()) registry.erase(it);
}

CVornView* CVornViewClass::CreateObject() const
{
    if (!m_create) return nullptr;
    try {
        return m_create();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

const CVornViewClass* CVornViewClass::FromName(const char* name)
{
    if (!name) return nullptr;
    const Registry& registry = TheRegistry();
    auto it = registry.find(std::string_view(name));
    if (it == registry.end() || it->second.empty()) return nullptr;
    return it->second.back();
}

std::vector<std::string> CVornViewClass::Names()
{
    std::vector<std::string> names;
    for (const auto& entry : TheRegistry())
        names.push_back(entry.first);
    return names;
}
