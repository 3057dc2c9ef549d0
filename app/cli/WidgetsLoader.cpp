#include "app/cli/WidgetsLoader.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <sys/auxv.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/cli/WidgetsEntry.h"
#include "translations/ProgramLanguage.h"

namespace {

// The executable's folder from the name the kernel started it by, which
// holds until the program changes its folder; links followed, so that a
// link to the program in another folder finds the installed module. Empty
// when that name no longer leads to a file.
QString ExecutableDir() {
    const auto started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    char* real = started ? ::realpath(started, nullptr) : nullptr;
    const QString path = real ? QFile::decodeName(real) : QString();
    ::free(real);
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}

// The installed module lies in the program's library folder, found from the
// executable's own folder; in the build tree it lies beside the executable.
// Only these two places are tried, never the loader's search path nor the
// working folder.
QStringList ModuleCandidates() {
    const QString executableDir = ExecutableDir();
    if (executableDir.isEmpty()) return {};
    return {executableDir + QStringLiteral("/" TARROWBY_MODULE_FROM_BIN "/") + WidgetsModuleFile,
            executableDir + QLatin1Char('/') + WidgetsModuleFile};
}

void Report(char* argv[], const char* text, const QString& argument) {
    int coreArgc = 1;
    const QCoreApplication core(coreArgc, argv);
    const TProgramTranslators translators;
    std::cerr << QCoreApplication::translate("WidgetsLoader", text).arg(argument).toStdString()
              << '\n';
}

}  // namespace

int LoadAndRunWithWidgets(int argc, char* argv[]) {
    const QStringList candidates = ModuleCandidates();
    for (const QString& candidate : candidates) {
        if (!QFileInfo::exists(candidate)) continue;
        void* module = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        const auto entry = module ? reinterpret_cast<decltype(&TarrowbyRunWithWidgets)>(
                                        dlsym(module, WidgetsEntryName))
                                  : nullptr;
        if (!entry) {
            Report(argv, QT_TRANSLATE_NOOP("WidgetsLoader", "程序的窗口和打印部分无法载入：%1"),
                   QString::fromLocal8Bit(dlerror()));
            return ExitError;
        }
        // Left loaded: Qt keeps pointers into it until the process ends.
        return entry(argc, argv);
    }
    Report(argv, QT_TRANSLATE_NOOP("WidgetsLoader", "找不到程序的窗口和打印部分：%1"),
           candidates.join(QStringLiteral(", ")));
    return ExitError;
}
