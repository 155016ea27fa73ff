#pragma once
/// @file LasNumber.h

#include <string_view>

/// How the samples and header numbers of a log file are read.
class LasNumber {
public:
    enum class Kind { Number, Null, Text };

    /// A data sample: a number (with "," as its decimal mark when the file
    /// uses one), a spelling of a missing value ("-", "ERR", "(null)", NaN,
    /// INF, "-1.#IND" ...), a clock time hh:mm[:ss] read as seconds, or text.
    static Kind Read(std::string_view token, bool decimalComma, double& v);

    /// The values that field files write for a missing sample whatever their
    /// NULL item says: -999.25, -999, -9999, 9999.25, -99999.
    static bool IsConventionalNull(double v)
    {
        return v == -999.25 || v == -999.0 || v == -9999.0 || v == 9999.25 || v == -99999.0;
    }
    static bool IsNullSpelling(std::string_view token);
    static bool ReadClock(std::string_view token, double& seconds);

    /// How many numbers a run of digits, dots and signs holds when values
    /// ran into each other ("7.020101130.188", "7.330-19508.961"); 1 when
    /// it is not such a run.
    static int RunOnPieces(std::string_view token);

    /// A header value: blanks around it allowed, "+" allowed, and "," as the
    /// decimal mark of a plain "digits,digits".
    static bool ReadHeader(std::string_view text, double& v);

    /// True for a plain "digits,digits" (with an optional sign and exponent).
    static bool IsCommaDecimal(std::string_view token);
};
