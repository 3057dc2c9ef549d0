#include <QFileInfo>
#include <QPlainTextEdit>

#include "app/window/ApplicationTitle.h"
#include "app/window/Dialogs.h"
#include "app/window/W_Kelvane.h"

// Keeping the list: a list typed or generated since it was read from its
// file, or one that was never in a file, is not replaced or dropped without
// asking.

bool TWin_Kelvane::ListUnsaved() const {
    const QTextDocument* list = ListBox_Txm->document();
    return list->isModified() && !list->isEmpty();
}

bool TWin_Kelvane::FollowDataFile() {
    const QString file = QString::fromStdString(FTxm.DataFile);
    if (ListUnsaved() && QFileInfo(file).isFile()) {
        switch (Dialogs.AskReloadOverChanges(this, file)) {
            case TReloadAnswer::Cancel:
                return false;
            case TReloadAnswer::KeepList:
                // The list is the user's own from now on: no later refresh
                // reads the file over it, and the caption stops naming it;
                // a table stays a table.
                FTxm.DataFile.clear();
                setWindowTitle(ApplicationTitle);
                return true;
            case TReloadAnswer::ReadFile:
                break;
        }
    }
    ReloadDataFile();
    return true;
}

bool TWin_Kelvane::ListMayGo(TListLoss loss) {
    if (!ListUnsaved()) return true;
    switch (Dialogs.AskUnsavedList(this, loss)) {
        case TUnsavedListAnswer::Export:
            return ExportList();
        case TUnsavedListAnswer::Discard:
            return true;
        case TUnsavedListAnswer::Cancel:
            break;
    }
    return false;
}
