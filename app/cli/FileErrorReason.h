#pragma once

#include <QString>
#include <exception>

// Why a file could not be opened, created or written: the system's error
// where the failure kept it, else as the system tells it when asked about
// the file after the failure: no such folder or file, a folder where a file
// was meant, no permission, a read-only file system, a full disk. Empty for
// any other error, or when the system names no reason.
QString FileErrorReason(const std::exception& error);
