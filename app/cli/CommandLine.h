#pragma once
/// @file CommandLine.h

#include "app/options/Options.h"

#include <QString>
#include <QStringList>

/// The outcome of reading the arguments. Usage errors (unknown command or
/// option, a bad value) exit with 2 and show the usage; errors about a named
/// file, such as an output format that cannot be told, exit with 1.
struct ParseResult {
    enum class Status { Run, Help, Version, UsageError, FileError };
    Status status = Status::UsageError;
    Options options;
    QString message; ///< the cause, without the program's prefix
};

/// Reads the program's arguments; args[0] is the program itself.
ParseResult ParseCommandLine(const QStringList& args);

/// The synopsis shown with a usage error.
QString UsageText();
/// The full help of every command.
QString HelpText();
QString VersionText();

/// The form 'template convert' writes to a file of this name.
PlotForm PlotFormForOutput(const QString& path);
/// The command as the user types it ("template convert").
QString CommandName(Command command);
