// The frame that every result window shares, and the result sequence that every calculation runs.
//
// A request flows: menu entry → choice dialog → input dialog → "Рассчитать" → runResultSequence():
// the input dialog closes, a new result window opens in the dialog's frame, its report lines
// go to the report file in the program directory, the file is loaded into the window's report buffer
// and the window comes to the front. A result window class holds only its fields (its .ui), its
// report file name, its report lines and its help topic.
#pragma once

#include "HelpTopics.h"
#include "InputDialog.h"
#include "platform/PrintDialog.h"
#include "platform/SaveDialog.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

class QAbstractButton;

namespace platform {
class RichEdit;
}

namespace app {

enum class Placement {
    ClientCenter,     // centred in the main window's client area
    MainWindowCenter, // centred on the main window (its outer position and size as they are)
    Default,          // where the frame puts a new child window
};

// An MDI child of the main window: fixed single border, minimise and close buttons, no maximise,
// deleted when closed, visible from its creation.
class ResultWindow : public QMdiSubWindow
{
    Q_OBJECT
public:
    // Brings the window to the front as the active child window.
    void activate();

protected:
    // The window is a child of the frame from the start, so that the form built into content() is
    // set up once, in place.
    ResultWindow(QMdiArea *frame, Placement placement);

    QWidget *content() const { return widget(); }
    // After the form is built into content(): its pixel fonts are given, its size is the client size,
    // its title the window's title. Shows the window at its opening position.
    void open();

private:
    Placement m_placement;
};

// A result window with a report: the hidden report buffer, "Печатать" and "Помощь".
class ReportWindow : public ResultWindow
{
    Q_OBJECT
public:
    virtual QString reportFileName() const = 0;
    // The report's lines, from the window's own fields.
    virtual QStringList reportLines() const = 0;

    platform::RichEdit *reportBuffer() const { return m_richEdit; }
    // Whether the result sequence loaded the report into the buffer; a buffer that still holds what
    // the form gave it is never printed, saved or copied.
    bool reportLoaded() const { return m_reportLoaded; }

    // The whole report on the clipboard as plain text, a line feed after every line (Ctrl+Shift+C,
    // "Копировать отчёт" in the fields' context menus). Throws platform::Error when it was not loaded.
    void copyReport() const;

protected:
    ReportWindow(QMdiArea *frame, Placement placement, HelpTopic helpTopic);

    void open(platform::RichEdit *richEdit, QAbstractButton *printButton, QAbstractButton *helpButton);

private:
    friend void writeAndShowReport(ReportWindow &window);

    void BitBtn1Click();
    void btnHelpClick();
    void checkReportLoaded() const;
    void offerCopyReport();
    // The child window that was active before this one opened is active and in front again.
    void giveBackFront();

    HelpTopic m_helpTopic;
    platform::RichEdit *m_richEdit = nullptr;
    bool m_reportLoaded = false;
    QPointer<QMdiSubWindow> m_activeBefore;
    platform::PrintDialog PrintDialog1;
    platform::SaveDialog SaveDialog1;
};

// Program directory + file name, built afresh every time.
QString reportFilePath(const ReportWindow &window);

// The rest of the result sequence, for a window already created: write the report file, load it
// into the buffer, bring the window to the front, and draw it at once. Throws platform::Error; the
// window stays open whatever fails.
void writeAndShowReport(ReportWindow &window);

// The result sequence of an input dialog's "Рассчитать": the dialog closes (its modal showing ends
// when the handler returns), a new result window of the calculation opens in the dialog's frame,
// then writeAndShowReport writes, loads and shows its report.
template <class Window> Window *runResultSequence(InputDialog &inputDialog)
{
    inputDialog.finish();
    auto *window = new Window(inputDialog.frame());
    writeAndShowReport(*window);
    return window;
}

} // namespace app
