// The main() of a widget test: the program's own application object, so that the look, the window
// icon and the error box are those of the program; a dialog that no answer expects fails the test at
// once, naming itself.
#pragma once

#include "ModalAnswer.h"
#include "platform/Application.h"

#include <QTest>

#define TORKAN_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        platform::Application app(argc, argv);                                                                         \
        testsupport::watchForUnexpectedDialogs();                                                                      \
        TestClass test;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
