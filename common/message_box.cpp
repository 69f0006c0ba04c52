#include "common/message_box.h"

#include "common/application.h"
#include "common/codepage.h"
#include "engine/data_file.h"
#include "engine/file_lookup.h"
#include "engine/horoscope_request.h"

#include <QMessageBox>
#include <QWidget>

namespace zodra {

void MessageBox(const QString& text)
{
    // Without a parent, the box is centred on the screen rather than on a window.
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

bool closeIfMissing(QWidget* window, std::string_view fileName)
{
    if (fileExists(findFile(fileName)))
        return false;
    MessageBox(fromWindows1251(missingFileMessage(fileName)));
    window->close();
    return true;
}

} // namespace zodra
