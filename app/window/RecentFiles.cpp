/*
 * Add and Remove read the stored list, edit the copy and write it back whole; no list is held
 * between calls.
 */
#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kKey = QStringLiteral("recentFiles");

void Keep(const QStringList& entries)
{
    QSettings settings(QStringLiteral("telvan"), QStringLiteral("telvan"));
    settings.setValue(kKey, entries.mid(0, RecentFiles::kMost));
}

} // namespace

QStringList RecentFiles::Entries()
{
    QSettings settings(QStringLiteral("telvan"), QStringLiteral("telvan"));
    QStringList entries = settings.value(kKey).toStringList();
    entries.removeAll(QString());
    return entries.mid(0, kMost);
}

void RecentFiles::Add(const QString& path)
{
    if (path.isEmpty()) return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList entries = Entries();
    // Removed before it is put on top, so a path added again moves up instead of appearing twice.
    entries.removeAll(absolute);
    entries.prepend(absolute);
    Keep(entries);
}

void RecentFiles::Remove(const QString& path)
{
    QStringList entries = Entries();
    // Compared as text and not made absolute first, so path must be spelled as Entries() gives it.
    entries.removeAll(path);
    Keep(entries);
}

void RecentFiles::Clear()
{
    Keep({});
}
