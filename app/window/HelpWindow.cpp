#include "app/window/HelpWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The help page's file name goes through the translation with the
// program's other texts, so that the help speaks the language the window
// speaks, whichever way that was chosen (and Chinese when the English texts
// could not be loaded).
QString HelpFileName() {
    return QCoreApplication::translate("THelpWindow", "如何使用.htm", "file name of the help page");
}

// The installed data folder, seen from the installed executable's folder.
QString InstalledHelpFolder() {
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(TARROWBY_DATA_FROM_BIN);
}

bool IsHelpItself(const QUrl& link) {
    return link.isRelative() || link.isLocalFile() || link.scheme() == QLatin1String("qrc");
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    Q_INIT_RESOURCE(help);
    setWindowTitle(tr("如何使用"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Browser = new QTextBrowser(this);
    Browser->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(760, 640);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpWindow::FollowLink);
}

void THelpWindow::ShowPage(const QUrl& page) {
    Browser->setSource(page);
    show();
    raise();
    activateWindow();
}

void THelpWindow::FollowLink(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        Browser->scrollToAnchor(link.fragment());
        return;
    }
    if (IsHelpItself(link)) {
        Browser->setSource(Browser->source().resolved(link));
        return;
    }
    emit OutsideLink(link);
}

QUrl HelpPage(const QStringList& folders) {
    QStringList candidates = folders;
    candidates.append(InstalledHelpFolder());
    for (const QString& folder : candidates) {
        const QString file = folder + u'/' + HelpFileName();
        if (QFileInfo(file).isFile())
            return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    }
    return QUrl(QStringLiteral("qrc:/help/") + HelpFileName());
}
