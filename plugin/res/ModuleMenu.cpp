#include "ModuleMenu.h"

#include <QCoreApplication>
#include <QString>

namespace {

constexpr const char* kContext = "TelvanMenu";

struct Item {
    unsigned id;
    const char* text;
};

// menu 13500, its first and only popup "_WellLog_"
constexpr Item kWellLogMenu[] = {
    {ID_TVN_NEW_TRACK, QT_TRANSLATE_NOOP("TelvanMenu", "增加道绘图...")},
    {ID_TVN_NEW_CURVE, QT_TRANSLATE_NOOP("TelvanMenu", "增加曲线绘图...")},
    {ID_TVN_NEW_DEPTH, QT_TRANSLATE_NOOP("TelvanMenu", "增加深度绘图...")},
    {0, nullptr},
    {ID_TVN_DELETE_TRACK, QT_TRANSLATE_NOOP("TelvanMenu", "删除绘图...")},
    {0, nullptr},
    {ID_TVN_SAVE_TEMPLATE, QT_TRANSLATE_NOOP("TelvanMenu", "保存缺省模板...")},
    {ID_TVN_SAVE_TEMPLATE_PROJECT, QT_TRANSLATE_NOOP("TelvanMenu", "保存工程缺省模板...")},
};

CString Translated(const char* text)
{
    const QByteArray utf8 = QCoreApplication::translate(kContext, text).toUtf8();
    return CString(utf8.constData(), static_cast<int>(utf8.size()));
}

} // namespace

std::vector<ModuleMenuItem> LoadModuleMenu(unsigned resource)
{
    std::vector<ModuleMenuItem> items;
    if (resource != IDR_WELLLOG_MENU) return items;
    for (const Item& item : kWellLogMenu)
        items.push_back({item.id, item.text ? Translated(item.text) : CString()});
    return items;
}

CString ModuleMenuTitle(unsigned resource)
{
    return resource == IDR_WELLLOG_MENU ? CString("_WellLog_") : CString();
}
