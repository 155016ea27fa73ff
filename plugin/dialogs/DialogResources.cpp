// The templates of the three properties dialogs, as the product ships them:
// "Grid Properties" and "Curve Properties" in English and Chinese, with their
// own positions in each, and "Depth Properties" in one form.

#include "DialogIds.h"
#include "DialogTemplate.h"

namespace {

using K = ControlKind;

// The dialog is 299 by 223 dialog units, in a font of 8 points; each control gives id, kind, text,
// left, top, width and height, then optional style flags. The list order is the tab order, so the
// intervals are reached from the major lines down to the minor ones, ids 3 to 1. "Scale
// Line(Linear)" opens a radio group that "Logarithmic Scale" joins further down. The check box and
// edit between them must not get kGroupStart, or the group would close and the two choices would
// no longer exclude each other.
const DialogTemplate kGridEnglish{
    IDD_GRID_PROPERTIES,
    "Grid Properties",
    299,
    223,
    "MS Sans Serif",
    8,
    {
        {IDC_STATIC, K::GroupBox, "", 114, 83, 178, 39},
        {IDC_STATIC, K::GroupBox, "", 114, 130, 178, 42},
        {IDC_SCALE, K::Edit, "", 184, 7, 37, 12},
        {IDC_DRAWLINE3, K::CheckBox, "Major Grid Line Interval", 120, 36, 128, 10},
        {IDC_GRID3, K::Edit, "", 252, 34, 30, 12},
        {IDC_DRAWLINE2, K::CheckBox, "2nd Major Grid Line Interval", 120, 51, 128, 10},
        {IDC_GRID2, K::Edit, "", 252, 49, 30, 12},
        {IDC_DRAWLINE1, K::CheckBox, "Minor Grid Line Interval", 120, 66, 128, 10},
        {IDC_GRID1, K::Edit, "", 252, 63, 30, 12},
        {IDC_LINEAR, K::Radio, "Scale Line(Linear)", 120, 83, 88, 10, kGroupStart},
        {IDC_DRAWSCALELINE, K::CheckBox, "Number of Ticklines", 127, 101, 92, 10},
        {IDC_SCALENUM, K::Edit, "", 252, 99, 30, 12},
        {IDC_LOG10, K::Radio, "Logarithmic Scale", 120, 130, 84, 10},
        {IDC_LEFTSCALE, K::Edit, "", 186, 142, 40, 12},
        {IDC_RIGHTSCALE, K::Edit, "", 186, 156, 40, 12},
        {IDC_TRACKWIDTH, K::Edit, "", 184, 176, 37, 12},
        {IDOK, K::DefaultButton, "OK", 131, 202, 50, 14},
        {IDCANCEL, K::Button, "Cancel", 202, 202, 50, 14},
        {IDC_PREVIEW, K::Frame, "", 7, 7, 97, 209},
        {IDC_STATIC, K::Label, "Depth Scale  1:", 121, 9, 61, 8},
        {IDC_STATIC, K::GroupBox, "Horizontal Grid Line", 114, 24, 178, 56},
        {IDC_STATIC, K::Label, "Left Scale", 139, 144, 41, 8},
        {IDC_STATIC, K::Label, "Right Scale", 135, 158, 45, 8},
        {IDC_STATIC, K::Label, "Track Width", 121, 178, 61, 8},
        {IDC_STATIC, K::Label, "pixels (1/96 in)", 224, 178, 68, 8},
    }};

// Carries the same control ids as the English form, so the dialog code can work with either; an id
// added to one belongs in the other too. The positions and the order are its own: the intervals
// run from ids 1 to 3, and the two radio buttons come after OK and Cancel, so Tab reaches them
// last. They stand next to each other, and the kGroupStart on the label after them closes their
// group. The texts are read as UTF-8, so the source must be stored in that encoding or the
// captions turn to garbage.
const DialogTemplate kGridChinese{IDD_GRID_PROPERTIES,
                                  "绘图道特性",
                                  268,
                                  207,
                                  "宋体",
                                  9,
                                  {
                                      {IDC_SCALE, K::Edit, "", 170, 7, 37, 12},
                                      {IDC_DRAWLINE1, K::CheckBox, "细线    间隔", 120, 37, 64, 10},
                                      {IDC_GRID1, K::Edit, "", 186, 35, 30, 12},
                                      {IDC_DRAWLINE2, K::CheckBox, "中粗线  间隔", 120, 52, 64, 10},
                                      {IDC_GRID2, K::Edit, "", 186, 49, 30, 12},
                                      {IDC_DRAWLINE3, K::CheckBox, "粗线    间隔", 120, 65, 64, 10},
                                      {IDC_GRID3, K::Edit, "", 186, 63, 30, 12},
                                      {IDC_STATIC, K::GroupBox, "", 114, 83, 147, 27},
                                      {IDC_DRAWSCALELINE, K::CheckBox, "刻度格线", 127, 96, 48, 10},
                                      {IDC_SCALENUM, K::Edit, "", 186, 94, 30, 12},
                                      {IDC_STATIC, K::GroupBox, "", 114, 114, 147, 42},
                                      {IDC_LEFTSCALE, K::Edit, "", 186, 126, 40, 12},
                                      {IDC_RIGHTSCALE, K::Edit, "", 186, 140, 40, 12},
                                      {IDC_TRACKWIDTH, K::Edit, "", 170, 160, 30, 12},
                                      {IDOK, K::DefaultButton, "确定", 131, 186, 50, 14},
                                      {IDCANCEL, K::Button, "取消", 202, 186, 50, 14},
                                      {IDC_PREVIEW, K::Frame, "", 7, 7, 97, 193},
                                      {IDC_STATIC, K::Label, "深度比例  1:", 121, 9, 49, 8},
                                      {IDC_STATIC, K::GroupBox, "深度格线", 114, 24, 147, 56},
                                      {IDC_LINEAR, K::Radio, "线性刻度", 120, 83, 48, 10, kGroupStart},
                                      {IDC_LOG10, K::Radio, "对数刻度", 120, 114, 48, 10},
                                      {IDC_STATIC, K::Label, "左刻度", 153, 128, 25, 8, kGroupStart},
                                      {IDC_STATIC, K::Label, "右刻度", 153, 142, 25, 8},
                                      {IDC_STATIC, K::Label, "道宽", 121, 162, 49, 8},
                                      {IDC_STATIC, K::Label, "像素(1/96英寸)", 203, 162, 60, 8},
                                  }};

// The six Custom controls and the preview Frame are not created from this table; the dialog must
// provide a widget for each id, or its place stays empty. The height of 69 on the two combo boxes
// is that of the open list, and the builder gives the closed field its own height. Only the curve
// name has kUpperCase, so the fill curve keeps the case it is given. The builder does not sort on
// kSorted by itself: entries come in order when they are added through AddSorted. Both rules are
// drawn 2 pixels high whatever their height here.
const DialogTemplate kCurveEnglish{IDD_CURVE_PROPERTIES,
                                   "Curve Properties",
                                   276,
                                   227,
                                   "MS Sans Serif",
                                   8,
                                   {
                                       {IDC_STATIC, K::Label, "Curve Name", 11, 11, 41, 8},
                                       {IDC_NAME, K::ComboBox, "", 53, 7, 55, 69, kSorted | kUpperCase},
                                       {IDC_STATIC, K::Label, "Curve Title", 7, 26, 45, 8},
                                       {IDC_ALIAS, K::Edit, "", 53, 24, 57, 12},
                                       {IDC_STATIC, K::Label, "Unit", 35, 42, 17, 8},
                                       {IDC_UNIT, K::Edit, "", 53, 39, 57, 12},
                                       {IDC_STATIC, K::Label, "Left Scale", 133, 26, 41, 8},
                                       {IDC_LEFTSCALE, K::Edit, "", 178, 24, 40, 12},
                                       {IDC_STATIC, K::Label, "Right Scale", 129, 42, 45, 8},
                                       {IDC_RIGHTSCALE, K::Edit, "", 178, 39, 40, 12},
                                       {IDC_SCALEAUTO, K::Button, "?", 224, 30, 18, 14, kStaticEdge},
                                       {IDC_WRAP, K::CheckBox, "Wrap-around scale", 164, 53, 100, 10},
                                       {IDC_LINESTYLE, K::Custom, "", 82, 91, 66, 20},
                                       {IDC_PREVIEW, K::Frame, "", 164, 66, 102, 43},
                                       {IDOK, K::DefaultButton, "OK", 151, 206, 50, 14},
                                       {IDCANCEL, K::Button, "Cancel", 209, 206, 50, 14},
                                       {IDC_STATIC, K::Rule, "", 7, 57, 144, 1},
                                       {IDC_HEADFONT, K::Custom, "", 7, 65, 66, 20},
                                       {IDC_SCALEFONT, K::Custom, "", 7, 91, 66, 20},
                                       {IDC_EXTRAFONT, K::Custom, "", 81, 65, 66, 20},
                                       {IDC_FILLSTYLE, K::Custom, "", 60, 149, 92, 18},
                                       {IDC_FILLCURVE, K::ComboBox, "", 89, 121, 55, 69, kSorted},
                                       {IDC_FILL, K::CheckBox, "Fill Curve with", 7, 123, 76, 10},
                                       {IDC_STATIC, K::Rule, "", 7, 117, 255, 1},
                                       {IDC_STATIC, K::GroupBox, "Fill Scheme", 7, 135, 262, 65},
                                       {IDC_PATTERN, K::Radio, "Pattern", 15, 153, 44, 10, kGroupStart},
                                       {IDC_COLOR, K::Radio, "Color", 15, 178, 36, 10},
                                       {IDC_COLORMAPBTN, K::Button, "...", 244, 177, 18, 13, kGroupStart},
                                       {IDC_COLORMAP, K::Custom, "", 60, 173, 181, 20},
                                   }};

// Has the ids of the English form and one more group box, around the two radio buttons. The fill
// curve's list moves below its check box, into the large box, where the English form sets it
// beside the check box and above the box. That box ends at 135 + 84 = 219 and the buttons start at
// 224, so making it taller means moving them and raising the dialog's height. The dialog has a
// fixed size of 284 by 245, and a control placed beyond it could not be reached. The button that
// follows the radio buttons closes their group with kGroupStart.
const DialogTemplate kCurveChinese{IDD_CURVE_PROPERTIES,
                                   "曲线特性",
                                   284,
                                   245,
                                   "宋体",
                                   9,
                                   {
                                       {IDC_STATIC, K::Label, "曲线名", 7, 11, 27, 8},
                                       {IDC_NAME, K::ComboBox, "", 41, 7, 55, 69, kSorted | kUpperCase},
                                       {IDC_STATIC, K::Label, "标题", 7, 26, 17, 8},
                                       {IDC_ALIAS, K::Edit, "", 41, 24, 57, 12},
                                       {IDC_STATIC, K::Label, "单位", 7, 42, 17, 8},
                                       {IDC_UNIT, K::Edit, "", 41, 39, 57, 12},
                                       {IDC_STATIC, K::Label, "左刻度", 107, 26, 25, 8},
                                       {IDC_LEFTSCALE, K::Edit, "", 141, 24, 40, 12},
                                       {IDC_STATIC, K::Label, "右刻度", 107, 42, 25, 8},
                                       {IDC_RIGHTSCALE, K::Edit, "", 141, 39, 40, 12},
                                       {IDC_SCALEAUTO, K::Button, "?", 187, 30, 18, 14, kStaticEdge},
                                       {IDC_WRAP, K::CheckBox, "回绕刻度", 175, 53, 60, 10},
                                       {IDC_LINESTYLE, K::Custom, "", 82, 91, 66, 20},
                                       {IDC_PREVIEW, K::Frame, "", 175, 66, 102, 43},
                                       {IDOK, K::DefaultButton, "确定", 169, 224, 50, 14},
                                       {IDCANCEL, K::Button, "取消", 227, 224, 50, 14},
                                       {IDC_STATIC, K::Rule, "", 7, 57, 144, 1},
                                       {IDC_HEADFONT, K::Custom, "", 7, 65, 66, 20},
                                       {IDC_SCALEFONT, K::Custom, "", 7, 91, 66, 20},
                                       {IDC_EXTRAFONT, K::Custom, "", 81, 65, 66, 20},
                                       {IDC_FILLSTYLE, K::Custom, "", 87, 144, 92, 18},
                                       {IDC_FILLCURVE, K::ComboBox, "", 13, 145, 55, 69, kSorted},
                                       {IDC_FILL, K::CheckBox, "填充曲线", 7, 123, 48, 10},
                                       {IDC_STATIC, K::Rule, "", 7, 117, 270, 1},
                                       {IDC_STATIC, K::GroupBox, "填充特性", 7, 135, 270, 84},
                                       {IDC_STATIC, K::GroupBox, "填充方式", 14, 163, 61, 50},
                                       {IDC_PATTERN, K::Radio, "图案", 21, 175, 44, 10, kGroupStart},
                                       {IDC_COLOR, K::Radio, "色带", 39, 193, 33, 12},
                                       {IDC_COLORMAPBTN, K::Button, "颜色", 89, 175, 49, 13, kGroupStart},
                                       {IDC_COLORMAP, K::Custom, "", 89, 191, 181, 20},
                                   }};

// The only form of this dialog, so its captions are English whatever the language. The dialog must
// provide three widgets: the two font controls and the sample, which is a Frame but goes the same
// way as a Custom control. The scale font has an id of its own here, while the head font shares
// its id with the curve dialog. "Center" opens the radio group and the two entries after it join,
// so a new placement has to follow them without kGroupStart. OK and Cancel stand early in the
// list, so Tab passes them before the scalers and the placement.
const DialogTemplate kDepth{IDD_DEPTH_PROPERTIES,
                            "Depth Properties",
                            254,
                            207,
                            "MS Sans Serif",
                            8,
                            {
                                {IDC_STATIC, K::Label, "Title", 14, 9, 21, 8},
                                {IDC_DEPTHALIAS, K::Edit, "", 40, 7, 57, 12},
                                {IDOK, K::DefaultButton, "OK", 123, 186, 50, 14},
                                {IDCANCEL, K::Button, "Cancel", 197, 186, 50, 14},
                                {IDC_HEADFONT, K::Custom, "", 7, 27, 64, 37},
                                {IDC_DEPTHSCALEFONT, K::Custom, "", 75, 27, 64, 37},
                                {IDC_STATIC, K::GroupBox, "Scaler", 7, 69, 133, 45},
                                {IDC_DEPTHSCALER, K::CheckBox, "Depth Scaler", 15, 82, 64, 10},
                                {IDC_TIMESCALER, K::CheckBox, "Time Scaler", 39, 97, 60, 10},
                                {IDC_STATIC, K::GroupBox, "Align Text", 7, 121, 133, 56},
                                {IDC_DEPTHSAMPLE, K::Frame, "", 147, 29, 100, 148},
                                {IDC_ALIGNCENTER, K::Radio, "Center", 16, 135, 44, 8, kGroupStart},
                                {IDC_ALIGNLEFTRIGHT, K::Radio, "Left/Right", 39, 148, 56, 10},
                                {IDC_ALIGNTOPBOTTOM, K::Radio, "Top/Bottom", 63, 163, 56, 10},
                            }};

} // namespace

// English is tested for by name and any other value gets the Chinese form. The reference is to a
// constant of this file that lasts as long as the program, so a caller may keep it and need not
// copy the table.
const DialogTemplate& CurveDialogTemplate(DialogLanguage language)
{
    return language == DialogLanguage::English ? kCurveEnglish : kCurveChinese;
}

// Chooses as the curve's function does, so a third language would need a branch in both, and a
// table with the same ids for each dialog.
const DialogTemplate& TrackDialogTemplate(DialogLanguage language)
{
    return language == DialogLanguage::English ? kGridEnglish : kGridChinese;
}

// The parameter has no name because it is ignored: either language gives the same table. It keeps
// the call alike for the three dialogs, and a translated form could be added here without touching
// the callers.
const DialogTemplate& DepthDialogTemplate(DialogLanguage)
{
    return kDepth;
}
