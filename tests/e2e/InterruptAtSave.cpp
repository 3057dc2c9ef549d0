// Loaded into the program with LD_PRELOAD: closes the window once it is up,
// so that the window saves its state, and sends the process SIGINT at the
// moment that save's temporary file is written but not yet renamed into
// place. Says on stderr which file it interrupted.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

namespace {

std::string PathOf(int descriptor) {
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

bool IsTemporaryTwin(const std::string& path) {
    return path.find("/.tarrowby-") != std::string::npos && path.ends_with(".tmp");
}

void CloseTheWindowSoon() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QTimer::singleShot(500, QCoreApplication::instance(), [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()) widget->close();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CloseTheWindowSoon)

// Seen by the program in place of the C library's.
extern "C" __attribute__((visibility("default"))) int fsync(int descriptor) {
    const std::string path = PathOf(descriptor);
    if (IsTemporaryTwin(path) && ::access(path.c_str(), F_OK) == 0) {
        std::fprintf(stderr, "interrupted while saving through %s\n", path.c_str());
        ::raise(SIGINT);
    }
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(descriptor);
}
