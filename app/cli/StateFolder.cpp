#include "app/cli/StateFolder.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString WithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The system's own answer for this user, root included, rather than the
// permission bits alone.
bool CanWriteInto(const QString& folder) {
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}  // namespace

QString StateFolder(const QString& applicationDir) {
    if (CanWriteInto(applicationDir)) return WithSlash(applicationDir);
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
           QStringLiteral("tarrowby/");
}

QString ProgramStateFolder() {
    return StateFolder(QCoreApplication::applicationDirPath());
}

void MakeStateFolder(const QString& stateFolder) {
    QDir().mkpath(stateFolder);
}
