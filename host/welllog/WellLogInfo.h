#pragma once
/// @file WellLogInfo.h

#include "CWellLog.h"

#include <string>
#include <vector>

/// What is known of a loaded well log, as `info` lists it and a window lays
/// it out: the header, each curve with its unit and value range, the
/// parameters, the sections kept as written and the load's warnings. The
/// texts are the file's, not escaped: whoever shows them escapes them.
struct WellLogFacts {
    /// The header's lines, in the order they are listed.
    enum class Line {
        LasVersion,
        Well,
        Company,
        Field,
        Location,
        Province,
        Country,
        Uwi,
        Api,
        ServiceCompany,
        Date,
        Index,
        Start,
        Stop,
        Step,
        Null,
        Rows
    };
    struct HeaderLine {
        Line line;
        std::string value; ///< with the index unit where it has one
    };
    struct Curve {
        std::string mnemonic;
        std::string unit;
        std::string description;
        bool hasSamples = false; ///< false when every sample is missing
        float min = 0;
        float max = 0;
    };
    struct Section {
        std::string title; ///< its "~" line
        int lines = 0;     ///< the lines under it
    };
    /// Only the lines with a value; the version and the index always.
    std::vector<HeaderLine> header;
    bool wrapped = false;      ///< the version line's "(wrapped)"
    bool indexIsTime = false;  ///< the index line's "(time)" or "(depth)"
    bool timeIsClock = false;  ///< a time of day: its start and stop read as the clock does
    std::string indexUnitRead; ///< the index unit as written, when the index was converted
    std::vector<Curve> curves;
    std::vector<WellLogItem> parameters;
    std::vector<Section> otherSections;
    std::vector<std::string> warnings; ///< each as LoadMessage::Format gives it
    std::vector<WellLogRun> runs;      ///< of a file with more than one
    int run = 0;                       ///< the run read, from 1
};

/// The facts of log; a log without its value ranges yet is measured, and
/// left as it was.
WellLogFacts WellLogFactsOf(const CWellLog& log);

/// The English label of a header line, as `info` writes it.
const char* WellLogFactLabel(WellLogFacts::Line line);

/// A plain-text summary of a loaded well log: the header, each curve with
/// its unit and value range, the row count and the load's warnings.
std::string FormatWellLogInfo(const CWellLog& log);
