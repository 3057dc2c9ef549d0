#include "app/cli/FileErrorReason.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "files/FileError.h"
#include "output/page/OutputError.h"

namespace {

QString Reason(const char* text) {
    return QCoreApplication::translate("FileErrorReason", text);
}

// The words for the system's error numbers a user meets with files; the
// system's own text for any other.
QString SystemReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "磁盘已满"));
        case EACCES:
        case EPERM:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有写入的权限"));
        case EROFS:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "文件系统是只读的"));
        case EISDIR:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "这是一个文件夹，不是文件"));
        case ENOENT:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有这个文件夹"));
        case ENOTDIR:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "路径中有一部分不是文件夹"));
        case EFBIG:
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "文件超出了允许的大小"));
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

std::optional<TMessage> FileMessage(const std::exception& error) {
    if (const auto* file = dynamic_cast<const EFileError*>(&error)) return file->Message();
    if (const auto* output = dynamic_cast<const EOutputFileError*>(&error))
        return output->Message();
    return std::nullopt;
}

std::string FolderOf(const std::string& name) {
    const std::string folder = QFileInfo(QString::fromStdString(name)).path().toStdString();
    return folder.empty() ? std::string(".") : folder;
}

// The error of asking for `access` on `name`: 0 when it is granted.
int AccessError(const std::string& name, int access) {
    return ::access(name.c_str(), access) == 0 ? 0 : errno;
}

bool DiskFull(const std::string& folder) {
    struct statvfs space {};
    return ::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0;
}

// What is wrong with the folder a file was to be read from or made in.
QString FolderReason(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        if (errno == EACCES)
            return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有进入这个文件夹的权限"));
        return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有这个文件夹"));
    }
    if (!S_ISDIR(status.st_mode))
        return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "路径中有一部分不是文件夹"));
    return {};
}

QString OpenReason(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        const QString folder = FolderReason(FolderOf(name));
        return folder.isEmpty() ? Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有这个文件"))
                                : folder;
    }
    if (S_ISDIR(status.st_mode))
        return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "这是一个文件夹，不是文件"));
    if (AccessError(name, R_OK) != 0)
        return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有读取这个文件的权限"));
    return {};
}

QString WriteReason(const std::string& name, bool creating) {
    const std::string folder = FolderOf(name);
    struct stat status {};
    const bool exists = ::stat(name.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "这是一个文件夹，不是文件"));
    if (!exists) {
        const QString folderReason = FolderReason(folder);
        if (!folderReason.isEmpty()) return folderReason;
    }
    // The file is replaced through a new one beside it, so the folder must
    // be writable as well as the file.
    for (const int error :
         {exists ? AccessError(name, W_OK) : 0, AccessError(folder, W_OK | X_OK)}) {
        if (error == EROFS) return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "文件系统是只读的"));
        if (error != 0) return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有写入的权限"));
    }
    if (DiskFull(folder)) return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "磁盘已满"));
    return creating ? QString()
                    : Reason(QT_TRANSLATE_NOOP("FileErrorReason", "磁盘已满或写入时出错"));
}

}  // namespace

QString FileErrorReason(const std::exception& error) {
    const std::optional<TMessage> message = FileMessage(error);
    if (!message || message->Args.empty()) return {};
    const std::string& name = message->Args.front();
    if (name.empty()) return Reason(QT_TRANSLATE_NOOP("FileErrorReason", "没有给出文件名"));
    if (const auto* output = dynamic_cast<const EOutputFileError*>(&error);
        output && output->SystemError() != 0)
        return SystemReason(output->SystemError());
    switch (message->Kind) {
        case MessageKind::CannotOpenFile:
            return OpenReason(name);
        case MessageKind::CannotCreateFile:
            return WriteReason(name, true);
        case MessageKind::UnableToWrite:
            return WriteReason(name, false);
        default:
            return {};
    }
}
