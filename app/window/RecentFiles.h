#pragma once
/// @file RecentFiles.h

#include <QString>
#include <QStringList>

/// The files opened or saved last, logs and plots, newest first, kept in
/// the program's settings (QSettings under "telvan"), so that File › Open
/// Recent offers them in the next session too.
class RecentFiles {
public:
    /// The most the list keeps.
    static constexpr int kMost = 10;

    /// The list as kept, newest first.
    static QStringList Entries();
    /// Puts path (made absolute) at the top, once, and keeps the newest kMost.
    static void Add(const QString& path);
    /// Takes path out of the list.
    static void Remove(const QString& path);
    /// Empties the list.
    static void Clear();
};
