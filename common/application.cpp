// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/application.h"

#include "common/message_box.h"
#include "platform/blocking_window.h"

#include <QFont>
#include <QLibraryInfo>
#include <exception>

namespace zodra {

void showErrorBox(const QString& text, QWidget* window)
{
    showProgramBox(QMessageBox::Critical, window ? window : QApplication::activeWindow(), text);
}

void reportException(std::exception_ptr exception, QWidget* window)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        showErrorBox(QString::fromUtf8(error.what()), window);
    } catch (...) {
        showErrorBox(QStringLiteral("Unknown error."), window);
    }
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The windows name "MS Sans Serif", a Windows font. Liberation Sans has Arial's metrics,
    // which are close to it, where the fallback fontconfig picks would run much wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The windows belong to the menu entry of this name: the taskbar shows its icon for them.
    setDesktopFileName(QStringLiteral(ZODRA_APP_ID));
    // On X11 they belong to it by their class, which its StartupWMClass names. Qt would take
    // the class from the name the program was started by, so that a link named "zodra" would
    // give another. (The title of the message boxes keeps following the executable's name.)
    setApplicationName(QStringLiteral("Zodra"));
    // The whole interface is Russian, whatever the system's language. Without the translation
    // Qt's words stay English, and nothing else changes.
    if (m_qtTexts.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
    bringBackBlockingWindowOnInput();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        auto* widget = qobject_cast<QWidget*>(receiver);
        reportException(std::current_exception(), widget ? widget->window() : nullptr);
        return false;
    }
}

} // namespace zodra
