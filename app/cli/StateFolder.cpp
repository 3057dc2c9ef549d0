#include "app/cli/StateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

bool SameFolder(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

QString StateFolder(const QString& applicationDir, const QString& buildDir) {
    // Whether the folder can be written says nothing: root can write bin/.
    if (SameFolder(applicationDir, buildDir) ||
        QFileInfo::exists(QDir(applicationDir).filePath(QStringLiteral("tarrowby.portable"))))
        return WithSlash(applicationDir);
    return WithSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
           QStringLiteral("tarrowby/");
}

QString ProgramStateFolder() {
    return StateFolder(QCoreApplication::applicationDirPath(), QStringLiteral(TARROWBY_BUILD_DIR));
}

void MakeStateFolder(const QString& stateFolder) {
    QDir().mkpath(stateFolder);
}
