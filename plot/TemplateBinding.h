#pragma once
/// @file TemplateBinding.h
/// A template applied to a log finds its curves: a curve whose name is no
/// column of the log (or names one without samples) takes a free column of
/// its family, one with samples first; a curve that finds none is left out;
/// and a scale set in another unit of the family's dimension is converted
/// to the log's.

#include <string>
#include <vector>

class CxLogDrawMgr;

/// What the binding did, for the remark that tells the user.
struct BindingReport {
    std::vector<std::string> bound;     ///< "GR to GAMN"
    std::vector<std::string> converted; ///< "NPHI from V/V to PU"
    std::vector<std::string> missing;   ///< template curves that found nothing, left out
    std::vector<std::string> rescaled;  ///< "SP to 100 ... 101": its samples lay wholly off the scale
    int curves = 0;                     ///< the template's curves, depth tracks aside
    int found = 0;                      ///< template curves that have a column
    int withSamples = 0;                ///< of those, the ones whose column holds a sample
    /// One sentence naming what was bound, converted, rescaled and left
    /// out; empty when none was, and when the template found no curve at
    /// all (which the program reports in its own words). The names it
    /// quotes have their control characters escaped (EscapeControls).
    std::string Remark() const;
};

/// Binds the curves of the manager's tracks (depth tracks aside) to its
/// log. A bound curve's node is renamed to the column, and its title with
/// it when the title was its name, so the stored plot stays in its usual
/// form; fills that named the old curve name the new one. A curve that
/// finds no column is taken out of the plot, and a track it leaves empty
/// with it (the file the template came from is not touched). A curve whose
/// samples all lie off its scale (a cased-hole caliper on an open-hole
/// scale) gets one from its samples; a logarithmic track is widened by
/// decades to reach them. Nothing happens without a log.
BindingReport BindCurvesToLog(CxLogDrawMgr& mgr);
