#include "common/message_box.h"

#include "common/application.h"
#include "common/codepage.h"
#include "engine/data_file.h"
#include "engine/file_lookup.h"
#include "engine/horoscope_request.h"

#include <QScreen>
#include <QWidget>

namespace zodra {

namespace {

// Qt puts a box with a parent over the middle of that window; the program's stand in the middle
// of the screen. Placed once the box has its size and before it is on screen. A Wayland
// compositor places windows itself and ignores this.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        move(screen()->geometry().center() - rect().center());
    }
};

} // namespace

void showProgramBox(QMessageBox::Icon icon, QWidget* window, const QString& text)
{
    ScreenCentredBox box(icon, applicationTitle(), text, QMessageBox::Ok, window);
    box.exec();
}

void MessageBox(QWidget* window, const QString& text)
{
    showProgramBox(QMessageBox::NoIcon, window, text);
}

bool closeIfMissing(QWidget* window, std::string_view fileName)
{
    if (fileExists(findFile(fileName)))
        return false;
    MessageBox(window, fromWindows1251(missingFileMessage(fileName)));
    window->close();
    return true;
}

} // namespace zodra
