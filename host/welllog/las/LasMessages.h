#pragma once
/// @file LasMessages.h

#include "host/welllog/WellLogData.h"

#include <string>
#include <vector>

/// How often something was tolerated, and where it first happened.
struct LasTally {
    int count = 0;
    int firstLine = 0;
    void Note(int line, int n = 1)
    {
        if (count == 0 || (line > 0 && line < firstLine)) firstLine = line;
        count += n;
    }
    void Add(const LasTally& other)
    {
        if (other.count > 0) Note(other.firstLine, other.count);
    }
};

/// The warnings and the one error of a read, each naming the file and line.
class LasMessages {
public:
    explicit LasMessages(std::string file) : m_file(std::move(file)) {}

    void Warn(int line, std::string text) { m_warnings.push_back({m_file, line, std::move(text)}); }
    /// Always false, so that a failing step can `return messages.Fail(...)`.
    bool Fail(int line, std::string text)
    {
        if (!m_failed) m_error = {m_file, line, std::move(text)};
        m_failed = true;
        return false;
    }
    bool Failed() const { return m_failed; }
    const std::string& File() const { return m_file; }
    const LoadMessage& Error() const { return m_error; }
    /// The warnings ordered by line (whole-file ones first), keeping the
    /// order of those on one line.
    std::vector<LoadMessage> TakeWarnings();

    /// "1 row" or "3 rows".
    static std::string Counted(int n, const char* one, const char* many);

private:
    std::string m_file;
    std::vector<LoadMessage> m_warnings;
    LoadMessage m_error;
    bool m_failed = false;
};
