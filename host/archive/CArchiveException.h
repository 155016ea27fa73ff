#pragma once
/// @file CArchiveException.h

#include "platform/ControlText.h"

#include <cstdint>
#include <stdexcept>
#include <string>

/// Raised by the archives when stored data ends early or is damaged, or when
/// an archive is used against its mode. The message names the file and the
/// offset (or line) where reading stopped; what it quotes of the file (a
/// class or node name, say) is escaped for a terminal.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    CArchiveException(Cause cause, const std::string& fileName, std::uint64_t offset,
                      const std::string& detail)
        : CArchiveException(cause, fileName, "offset " + std::to_string(offset), detail)
    {
        m_offset = offset;
    }
    /// For text archives, where a line is the useful place.
    CArchiveException(Cause cause, const std::string& fileName, const std::string& where,
                      const std::string& detail)
        : std::runtime_error(Compose(fileName, where, detail)), m_cause(cause), m_strFileName(fileName),
          m_strWhere(where), m_strDetail(detail)
    {
    }

    /// The same failure, saying which record it was found in; a failure
    /// that already says so keeps the innermost record.
    CArchiveException InRecord(const std::string& record) const
    {
        if (m_bInRecord) return *this;
        CArchiveException e(m_cause, m_strFileName, m_strWhere, m_strDetail + " (in " + record + ")");
        e.m_offset = m_offset;
        e.m_bInRecord = true;
        return e;
    }

    Cause m_cause;
    std::string m_strFileName;
    std::uint64_t m_offset = 0;
    std::string m_strWhere;
    std::string m_strDetail;
    bool m_bInRecord = false;

private:
    static std::string Compose(const std::string& file, const std::string& where, const std::string& detail)
    {
        std::string text = file.empty() ? std::string("archive") : file;
        if (!where.empty()) text += " (" + where + ")";
        // escaped here, while the text is whole: what() is a C string, which
        // a NUL read from the file would cut short
        return EscapeControls(text + ": " + detail);
    }
};
