#pragma once
// Plots for the persistence tests, built in code with a value other than the
// default in every stored field, and field-by-field comparisons.

#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include "host/archive/CArchive.h"
#include "host/archive/CMemFile.h"

#include <cstdint>
#include <string>

/// Two tracks: the first with a colour-filled curve ("GR"), a pattern-filled
/// curve ("CALI") and a depth track ("MD"); the second empty.
void BuildSamplePlot(CxLogDrawMgr& mgr);

/// A curve set with the sample plot's settings (its three stored-only
/// switches off) whose members are the sample track's curves and depth
/// track, placed side by side.
void BuildSampleCurveSet(CxLogDrawMgr2& set);

CxLogCurve* CurveAt(CxLogDrawMgr& mgr, int track, int child);

/// Each stored field compared, with the field's name on failure.
void ExpectSameManagerSettings(const CxLogDrawMgr& expected, const CxLogDrawMgr& actual);
void ExpectSameManagerSettings(const CxLogDrawMgr2& expected, const CxLogDrawMgr2& actual);
void ExpectSameTrack(const CxLogTrack& expected, const CxLogTrack& actual);
void ExpectSameCurve(const CxLogCurve& expected, const CxLogCurve& actual);
void ExpectSameDepthFields(const CxLogDepth& expected, const CxLogDepth& actual);
/// The whole tree: settings, then each track, curve and depth track by
/// class, name and fields. withDepthFields: the depth track's own three.
void ExpectSamePlot(CxLogDrawMgr& expected, CxLogDrawMgr& actual, bool withDepthFields);

/// The same for a curve set and its members, whose owner must be the set's.
void ExpectSameCurveSet(CxLogDrawMgr2& expected, CxLogDrawMgr2& actual, bool withDepthFields);

/// Bytes written through a storing archive by fill.
template <typename Fill> std::string Bytes(Fill fill)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    fill(ar);
    ar.Close();
    return std::string(file.GetData().begin(), file.GetData().end());
}

/// The bytes of one node's own record (its binary Serialize alone).
std::string RecordOf(CVDFile& node);

/// Overwrites the four bytes at at with v, least significant first.
void PutU32(std::string& b, size_t at, std::uint32_t v);
