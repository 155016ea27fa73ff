#pragma once
/// @file LasFileText.h

#include "LasDataParser.h"
#include "LasMessages.h"

#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads size bytes of fd from offset into buffer, in parts by up to
/// `threads` threads; false when a part could not be read whole.
bool LasReadParts(int fd, char* buffer, size_t offset, size_t size, int threads);

/// The text of a UTF-8 log file too large to hold whole, read a window at
/// a time: its head (the header, up to and past the data section's title),
/// its data section in windows of whole lines, surveyed once and then read
/// again to be parsed, and the text after the data. The load then holds
/// the row table, the head and one window, never a copy of the file.
class LasFileText : public LasDataWindows {
public:
    /// fd stays open and owned by the caller; size is the file's at open.
    LasFileText(int fd, size_t size, size_t window, int threads, LasMessages& messages);
    ~LasFileText() override;
    LasFileText(const LasFileText&) = delete;
    LasFileText& operator=(const LasFileText&) = delete;

    /// Reads the first headBytes (or the whole text, if less), cut after the
    /// last line end; false (the error set) when they cannot be read.
    bool ReadHead(size_t headBytes);
    /// The raw bytes the head holds.
    std::string_view Head() const { return {m_head.get(), m_headBytes}; }
    /// True when the head holds the whole text.
    bool HeadIsWhole() const { return m_headBytes >= m_end; }

    /// Surveys the data section whose lines begin at byte start of the file:
    /// where it ends (at the next line that starts with "~", or the end of
    /// the text), its lines, and for each part of each window its data
    /// lines and whether it writes decimal commas.
    bool Survey(size_t start);
    /// The lines of the data section, the last one counted without its line end.
    int Lines() const { return m_lines; }
    /// The section's first line that holds data (not blank, not a comment),
    /// or as much of it as a window holds.
    std::string_view FirstDataLine() const { return m_firstDataLine; }
    /// True when the data section runs to the end of the text.
    bool RunsToEnd() const { return m_start + m_bytes >= m_end; }
    /// Reads the text that follows the data section.
    bool ReadTail(std::string& tail);

    const std::vector<Window>& Windows() const override { return m_windows; }
    size_t Bytes() const override { return m_bytes; }
    bool Read(size_t i, std::string_view& text) override;
    bool ReadAll(std::string& text) override;

private:
    /// A read into one of the two window buffers, running beside the work
    /// on the other.
    struct Pending {
        size_t offset, size;
        int buffer;
        std::future<bool> done;
    };

    bool ReadAt(size_t offset, size_t size, char* into);
    bool Refused();
    char* Buffer(int i, size_t size);
    void Start(size_t offset, size_t size, int threads);
    /// The window at offset read into a buffer: the one started, if it is
    /// that one, else read now. Null (the error set) when it cannot be read.
    const char* Take(size_t offset, size_t size);
    void Drop();
    size_t TextEnd();

    int m_fd;
    size_t m_size;
    size_t m_window;
    int m_threads;
    LasMessages& m_messages;
    size_t m_end = 0; ///< where the text ends: DOS end-of-file marks and padding are not part of it
    std::unique_ptr<char[]> m_head;
    size_t m_headBytes = 0;
    std::unique_ptr<char[]> m_buffers[2]; ///< a window read while the one before is worked on
    size_t m_capacity[2] = {0, 0};
    int m_current = 0;
    std::optional<Pending> m_pending;
    size_t m_start = 0, m_bytes = 0;
    int m_lines = 0;
    std::string m_firstDataLine;
    std::vector<Window> m_windows;
};
