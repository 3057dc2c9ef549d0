#pragma once

class QFileDialog;

// Qt's own file dialog sizes its detail columns for English sample texts
// ("10/29/81 02:02PM"); Chinese type names and dates are wider and come out
// cut ("纯…档", "2026/1…"). This widens every column to its title and its
// contents once the first folder is read, and the dialog with them, within the
// screen.
void ShowFileDialogColumnsWhole(QFileDialog& dialog);
