#pragma once
/// @file DialogPropertyEditor.h

#include "plot/PropertyEditor.h"

/// The properties editor the module installs: each request copies the
/// element's settings into its dialog, runs the dialog modally and, on OK,
/// writes them back.
class DialogPropertyEditor : public IPropertyEditor {
public:
    bool EditTrack(CxLogTrack& track) override;
    bool EditCurve(CxLogCurve& curve) override;
    bool EditDepth(CxLogDepth& depth) override;
};

/// Installs the module's editor (once; again is harmless).
void InstallDialogPropertyEditor();
