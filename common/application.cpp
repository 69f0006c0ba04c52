#include "common/application.h"

#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <exception>

namespace zodra {

QString ApplicationTitleFor(const QString& executablePath)
{
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString title = fileName.left(fileName.indexOf(u'.'));
    return title.left(1) + title.mid(1).toLower();
}

QString ApplicationTitle()
{
    return ApplicationTitleFor(QCoreApplication::applicationFilePath());
}

void ShowErrorBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

void ReportException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown error."));
    }
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The windows name "MS Sans Serif", a Windows font. Liberation Sans has Arial's metrics,
    // which are close to it, where the fallback fontconfig picks would run much wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace zodra
