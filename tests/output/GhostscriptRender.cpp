#include "tests/output/GhostscriptRender.h"

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

GrayImage GhostscriptRendered(const QString& pdf, int page, int dpi, QString& messages) {
    const QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("page.pgm"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("gs"),
                  {"-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-dPDFSTOPONERROR", "-sDEVICE=pgmraw",
                   "-r" + QString::number(dpi), "-dFirstPage=" + QString::number(page),
                   "-dLastPage=" + QString::number(page), "-o", output, pdf});
    process.waitForFinished(60000);
    messages = QString::fromUtf8(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        messages += QStringLiteral("ghostscript failed");
        return {};
    }
    std::ifstream in(output.toStdString(), std::ios::binary);
    if (!in) return {};
    return ReadPgm(in);
}
