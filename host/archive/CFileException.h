#pragma once
/// @file CFileException.h

#include <cstring>
#include <stdexcept>
#include <string>

/// Raised by CFile when the system refuses an open, read, write or close;
/// the message names the file, the operation and the system's reason.
class CFileException : public std::runtime_error {
public:
    CFileException(const std::string& fileName, const std::string& operation, int osError)
        : std::runtime_error((fileName.empty() ? std::string("file") : fileName) + ": cannot " + operation +
                             ": " + std::strerror(osError)),
          m_strFileName(fileName), m_lOsError(osError)
    {
    }

    std::string m_strFileName;
    int m_lOsError;
};
