// The program's order of creation against the windows the subsystems hand over: every window has
// its one place in the order, and every place its window. A window the order left out would
// otherwise be created first, and one named twice or not at all would go unnoticed.
#include "TestMain.h"
#include "program/StartupTable.h"

#include <QTest>

class TestStartupOrder : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowHasItsOnePlace()
    {
        QStringList created;
        for (const app::StartupWindow &row : app::startupTable())
            created << QString::fromLatin1(row.instance);
        QStringList order;
        for (const char *name : app::startupOrder())
            order << QString::fromLatin1(name);
        QCOMPARE(created, order);
        QVERIFY(!order.isEmpty());
    }
};

TORKAN_TEST_MAIN(TestStartupOrder)
#include "tst_startup_order.moc"
