/*
 * Holds one process-wide, non-owning editor pointer, null until installation exchanges it for
 * another.
 */
#include "PropertyEditor.h"

#include <utility>

namespace {
IPropertyEditor* g_editor = nullptr;
} // namespace

IPropertyEditor* GetPropertyEditor()
{
    return g_editor;
}

IPropertyEditor* SetPropertyEditor(IPropertyEditor* editor)
{
    return std::exchange(g_editor, editor);
}
