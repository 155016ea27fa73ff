/*
 * Builds the context menus from constant tables. LoadModuleMenu picks the table by resource number
 * and translates its texts on each call, so a menu loaded after a change of translator has the new
 * language.
 */
#include "ModuleMenu.h"

#include <QCoreApplication>
#include <QString>

namespace {

// Must equal the literal context in the QT_TRANSLATE_NOOP entries below; under another context the
// lookup would miss and the Chinese source text would appear.
constexpr const char* kContext = "TelvanMenu";

// A null text goes with id 0 and marks a separator, which is never sent to the translator.
struct Item {
    unsigned id;
    const char* text;
};

// menu 13500, its first and only popup "_WellLog_"
constexpr Item kWellLogMenu[] = {
    {ID_TVN_NEW_TRACK, QT_TRANSLATE_NOOP("TelvanMenu", "增加道绘图…")},
    {ID_TVN_NEW_CURVE, QT_TRANSLATE_NOOP("TelvanMenu", "增加曲线绘图…")},
    {ID_TVN_NEW_DEPTH, QT_TRANSLATE_NOOP("TelvanMenu", "增加深度绘图…")},
    {0, nullptr},
    {ID_TVN_DELETE_TRACK, QT_TRANSLATE_NOOP("TelvanMenu", "删除绘图")},
    {0, nullptr},
    {ID_TVN_SAVE_TEMPLATE, QT_TRANSLATE_NOOP("TelvanMenu", "保存缺省模板")},
    {ID_TVN_SAVE_TEMPLATE_PROJECT, QT_TRANSLATE_NOOP("TelvanMenu", "保存工程缺省模板")},
};

// menu 13501: a set has no tracks to add to, so only its member's
// properties, its deletion and the templates
constexpr Item kCurveSetMenu[] = {
    {ID_TVN_PROPERTIES, QT_TRANSLATE_NOOP("TelvanMenu", "属性…")},
    {ID_TVN_DELETE_TRACK, QT_TRANSLATE_NOOP("TelvanMenu", "删除绘图")},
    {0, nullptr},
    {ID_TVN_SAVE_TEMPLATE, QT_TRANSLATE_NOOP("TelvanMenu", "保存缺省模板")},
    {ID_TVN_SAVE_TEMPLATE_PROJECT, QT_TRANSLATE_NOOP("TelvanMenu", "保存工程缺省模板")},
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
    // Generic because the two tables differ in length and so in type; a reference keeps the
    // array's size for the range loop.
    const auto add = [&items](const auto& menu) {
        for (const Item& item : menu)
            items.push_back({item.id, item.text ? Translated(item.text) : CString()});
    };
    // An unknown number matches neither test and leaves the list empty.
    if (resource == IDR_WELLLOG_MENU) add(kWellLogMenu);
    if (resource == IDR_CURVESET_MENU) add(kCurveSetMenu);
    return items;
}

CString ModuleMenuTitle(unsigned resource)
{
    // Titles are fixed and bypass translation.
    if (resource == IDR_WELLLOG_MENU) return CString("_WellLog_");
    if (resource == IDR_CURVESET_MENU) return CString("_CurveSet_");
    return CString();
}
