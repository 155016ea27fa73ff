// Module start-up of the plug-in. Loading the library builds the class
// records: the plot classes' own (in the plot objects) and the view's below,
// so the host finds "CTelvanView" by name; unloading destroys them, which
// takes them out of the registries again.

#include "CTelvanView.h"
#include "CVornViewClass.h"

#include "res/ModuleStrings.h"

namespace {

const CVornViewClass s_telvanViewClass("CTelvanView", "CVornView", 0xFFFF, &CTelvanView::CreateObject);

} // namespace

const CVornViewClass& CTelvanView::ClassRecord()
{
    return s_telvanViewClass;
}

/// Called by the host once the module is loaded and the application object
/// exists; 1 when the module is ready.
extern "C" __attribute__((visibility("default"))) int TelvanModuleInit()
{
    // Without the translation the strings stay Chinese, which is still a
    // working module.
    if (UseEnglishStrings()) InstallModuleTranslator();
    return 1;
}
