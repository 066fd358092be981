// The save dialog: Qt's file dialog (never the system's own) with the file details in Russian. Tests
// answer it through testing/DialogAnswers.h instead of showing it.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class SaveDialog
{
public:
    QString title;
    QString defaultExt;
    // "description|pattern", patterns separated by ';', matched without regard to case.
    QString filter;
    // Proposed when the dialog opens; the chosen name afterwards.
    QString fileName;

    // False when the user cancels. A chosen name without extension receives defaultExt. An existing
    // file is not asked about.
    bool execute(QWidget *parent);

    // The filter as the file dialog takes it: the description as given, the patterns in both cases.
    static QString qtNameFilter(const QString &filter);
};

} // namespace platform
