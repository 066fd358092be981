// The memo of one drawing table: plain text whose lines are the table's lines, edited freely, read
// back line for line when it is printed. Enter starts no new line (a table keeps its line count), Tab
// inserts a tab character, and the Tab key's focus order passes the memo by.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace drawing_tables {

class TableMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TableMemo(QWidget *parent = nullptr);

    // A memo without text has no line; a last line left empty is no line either.
    QStringList lines() const;
    void setLines(const QStringList &lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTabStops();
};

// Tab stops every this many characters, on screen and on paper alike.
constexpr int kTabColumns = 8;

} // namespace drawing_tables
