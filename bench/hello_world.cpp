// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the viewer's start and memory are measured against (bench/compare.sh): the least
// a Qt Widgets program does to show a window the size of the main window. No fonts, no
// pictures, no text: only the application, the connection to the display and one plain window.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The window's class comes from this name; it must differ from the viewer's ("Zodra") so
    // that a search for one window never finds the other.
    QApplication::setApplicationName(QStringLiteral("ZodraHelloWorld"));
    QWidget window;
    window.setFixedSize(446, 567);
    window.show();
    return application.exec();
}
