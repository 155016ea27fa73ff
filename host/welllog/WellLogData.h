#pragma once
/// @file WellLogData.h
/// What a log file yields: the header, the channels and the row table.

#include <string>
#include <utility>
#include <vector>

/// A message about a place in a file: "file:line: text".
struct LoadMessage {
    std::string file;
    int line = 0; ///< 1-based; 0 when the message concerns the whole file
    std::string text;
    std::string Format() const;
};

/// One channel of the log, in file order.
struct WellLogChannel {
    std::string mnemonic; ///< unique within the log
    std::string unit;
    std::string description;
    std::string value = {};  ///< the API or log code written before the colon
    std::string format = {}; ///< a LAS 3.0 format code without its braces, e.g. "F", "S", "E0.00E+00"
};

/// A header item: mnemonic, unit, value, description, as the file gave them.
struct WellLogItem {
    std::string mnemonic;
    std::string unit;
    std::string value;
    std::string description;
    std::string format = {};      ///< a LAS 3.0 format code without its braces
    std::string association = {}; ///< what a LAS 3.0 "|" ties the item to
};

/// One run of a file that logged the well more than once: its data section.
struct WellLogRun {
    std::string title;          ///< the section's name as written, "~Log_Data[2]"
    int line = 0;               ///< its title line
    int curves = 0;             ///< the curves its definition lists, the index included
    std::string indexUnit;      ///< the unit of its index curve
    bool hasRange = false;      ///< its first and last data lines begin with a number
    double first = 0, last = 0; ///< the index of those lines, as written
};

struct WellLogHeader {
    std::string version; ///< "1.2", "2.0", "3.0"
    bool wrapped = false;
    std::string well;
    std::string company;
    std::string field;
    std::string location;
    std::string uwi;
    std::string api;
    std::string serviceCompany;
    std::string date;
    std::string indexMnemonic;
    std::string indexUnit;
    bool indexIsTime = false;
    /// The time is a time of day written hhmmss (or hh:mm:ss), kept as
    /// seconds from midnight; a log that runs past midnight goes on from 86400.
    bool timeIsClock = false;
    /// The index unit as the file writes it, when the index was converted
    /// on reading (inches and tenths of an inch become feet); empty otherwise.
    std::string indexUnitRead = {};
    double start = 0;
    double stop = 0;
    double step = 0;
    double nullValue = -999.25;
    bool hasNull = false;
    std::vector<WellLogItem> wellItems;
    std::vector<WellLogItem> parameters;
    std::string otherText; ///< ~O, custom sections and LAS 3.0 data sets other than the log, as written
    std::vector<WellLogItem> versionItems = {}; ///< ~V as written (VERS, WRAP, DLM, producer ...)
    std::string province = {};
    std::string country = {};
    /// The runs of a file with more than one, in file order; empty for one.
    std::vector<WellLogRun> runs = {};
    int run = 0; ///< the run read, from 1, when runs holds more than one
};

/// The row table: each row holds time, depth, an unused slot, then one value
/// per column (missing samples as LOG_NULL_VALUE), rows ordered by index.
struct WellLogData {
    WellLogHeader header;
    std::vector<WellLogChannel> columns; ///< the value columns (the index is not one)
    std::vector<float> table;            ///< rowCount x (columns + 3), row-major
    int rowCount = 0;
    int Stride() const { return static_cast<int>(columns.size()) + 3; }
};
