#pragma once
/// @file PropertyEditor.h

class CxLogTrack;
class CxLogCurve;
class CxLogDepth;

/// The properties dialogs, as the plot classes reach them. The plot core
/// draws no windows; the module installs the real dialogs at start-up, and
/// without an editor every OnProperties answers false (cancelled).
class IPropertyEditor {
public:
    virtual ~IPropertyEditor() = default;
    /// Each answers true when the user confirmed and the element was changed.
    virtual bool EditTrack(CxLogTrack& track) = 0;
    virtual bool EditCurve(CxLogCurve& curve) = 0;
    virtual bool EditDepth(CxLogDepth& depth) = 0;
};

/// The editor in use, or null.
IPropertyEditor* GetPropertyEditor();
/// Installs an editor (null removes it); returns the previous one.
IPropertyEditor* SetPropertyEditor(IPropertyEditor* editor);
