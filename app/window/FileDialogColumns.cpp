#include "app/window/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

namespace {

// The name column keeps the width Qt gives it: a long file name must not
// push the other columns out of sight.
constexpr int NameColumn = 0;

void FitColumns(QFileDialog& dialog, QTreeView& view) {
    QHeaderView& header = *view.header();
    int needed = 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column)) continue;
        int width = header.sectionSize(column);
        if (column != NameColumn)
            width =
                std::max({width, header.sectionSizeHint(column),
                          static_cast<const QAbstractItemView&>(view).sizeHintForColumn(column)});
        header.resizeSection(column, width);
        needed += width;
    }
    int wider = dialog.width() + needed - view.width();
    if (const QScreen* screen = dialog.screen())
        wider = std::min(wider, screen->availableGeometry().width());
    if (wider > dialog.width()) dialog.resize(wider, dialog.height());
}

}  // namespace

void ShowFileDialogColumnsWhole(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model) return;
    dialog.ensurePolished();
    FitColumns(dialog, *view);
    // The model hands its rows over in batches after it has read the folder,
    // and the dialog may restore narrower columns saved under another
    // language: fit again whenever rows arrive.
    QObject::connect(model, &QFileSystemModel::rowsInserted, &dialog,
                     [&dialog, view] { FitColumns(dialog, *view); });
}
