#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedDialogs.h"
#include "app/window/W_Kelvane.h"

// A main window started on its own application folder, with every dialog
// answered by the script.
struct TWindowFixture {
    QTemporaryDir Folder;
    TScriptedDialogs Dialogs;
    std::unique_ptr<TWin_Kelvane> Window;

    QString Path(const QString& name) const { return Folder.filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadFile(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool Start(const TCommandLine& commandLine = {}) {
        Window = std::make_unique<TWin_Kelvane>(Dialogs);
        return Window->FormCreate(commandLine, Folder.path());
    }
};

// n list lines "C1", "C2", ...
inline QString NumberedList(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("C%1").arg(i);
    return lines.join(u'\n');
}
