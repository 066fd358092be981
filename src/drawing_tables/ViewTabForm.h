// The drawing-table window: the pinion's and the wheel's table side by side, editable on screen,
// printed as plain text; nothing is written back.
//
// An accuracy-grade dialog's "Вывести таблицу на экран" → PutTablesToScreen(): a new window with the
// built-in tables → the pinion's table file into the left memo → the wheel's into the right one →
// the window to the front. "Печатать" → one plain-text job per memo, pinion first.
#pragma once

#include "app/ResultWindow.h"

#include <QStringList>
#include <memory>

namespace Ui {
class TformChertTabScr;
}

class TformChertTabScr : public app::ResultWindow
{
    Q_OBJECT
public:
    // F1 opens `helpTopic`, the page of the tables shown.
    TformChertTabScr(QMdiArea *frame, app::HelpTopic helpTopic);
    ~TformChertTabScr() override;

private:
    friend TformChertTabScr *PutTablesToScreen(QMdiArea *, const QString &, const QString &, app::HelpTopic);

    void BitBtn1Click();
    // One print job with these lines, named after its table file. A failing job shows "Ошибка печати
    // текста." and returns.
    void PrintStrings(const QStringList &lines, const QString &tableFile);

    std::unique_ptr<Ui::TformChertTabScr> ui;
    // The table files the memos were loaded from: the PDF printer names the jobs' files after them.
    QString m_pinionFile, m_wheelFile;
};

// Opens a new drawing-table window in `frame` with the two table files of the program directory,
// F1 in it opening `helpTopic`. A file that cannot be read ends it with platform::Error; the window
// stays open as far as it was filled (the memo of that file empty).
TformChertTabScr *PutTablesToScreen(QMdiArea *frame, const QString &pinionFile, const QString &wheelFile,
                                    app::HelpTopic helpTopic);
