#pragma once
/// @file DialogTemplate.h
/// The dialogs' templates as data: every control with its id, kind, text and
/// place in dialog units, in tab order, one template per language. Dialog
/// units are converted to pixels with the dialog font's average character
/// size, so a layout keeps its proportions in any font.

#include "platform/CRect.h"

#include <vector>

/// The two languages the dialogs are written in.
enum class DialogLanguage { Chinese, English };

enum class ControlKind {
    Label,
    Edit,
    GroupBox,
    CheckBox,
    Radio,
    Button,
    DefaultButton,
    ComboBox, ///< drop-down: an edit field over a list
    Frame,    ///< a sunken black frame the dialog paints into
    Rule,     ///< a sunken black frame one unit high: a dividing line
    Custom,   ///< a host picker
};

/// Styles a control may carry beside its kind.
enum ControlStyle : unsigned {
    kGroupStart = 1u << 0, ///< starts a group (radio buttons up to the next start)
    kUpperCase = 1u << 1,  ///< the edit part turns text to upper case
    kSorted = 1u << 2,     ///< the list keeps its entries sorted
    kStaticEdge = 1u << 3,
};

struct ControlTemplate {
    int id = -1; ///< -1 for labels and frames nothing refers to
    ControlKind kind = ControlKind::Label;
    const char* text = "";            ///< UTF-8
    int x = 0, y = 0, cx = 0, cy = 0; ///< dialog units
    unsigned style = 0;
};

struct DialogTemplate {
    int id = 0;
    const char* caption = "";
    int cx = 0, cy = 0;        ///< client size in dialog units
    const char* fontFace = ""; ///< UTF-8, before font substitution
    int fontPoints = 8;
    std::vector<ControlTemplate> controls; ///< in tab order

    /// The control of that id, or null.
    const ControlTemplate* Find(int controlId) const;
    /// The caption a field is read by: the nearest label or check box with
    /// a text to its left on its row; null when there is none.
    const ControlTemplate* CaptionOf(int controlId) const;
};

/// Dialog base units from the dialog font: the width of the 52 letters
/// "A".."Z", "a".."z" and the font's height, as the platform takes them.
CSize DialogBaseUnits(int alphabetWidth, int fontHeight);
/// A rectangle in dialog units mapped to pixels with those base units: each
/// edge is scaled on its own, rounding halves away from zero.
CRect DialogUnitsToPixels(int x, int y, int cx, int cy, CSize baseUnits);

/// The templates of the three properties dialogs.
const DialogTemplate& CurveDialogTemplate(DialogLanguage language);
const DialogTemplate& TrackDialogTemplate(DialogLanguage language);
/// The depth dialog exists in one form, used for either language.
const DialogTemplate& DepthDialogTemplate(DialogLanguage language);

/// The language the dialogs use in this process: English under an English
/// locale, otherwise Chinese.
DialogLanguage CurrentDialogLanguage();
