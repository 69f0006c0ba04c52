#include "common/message_box.h"

#include "common/application.h"

#include <QMessageBox>

namespace zodra {

void MessageBox(const QString& text)
{
    // Without a parent, the box is centred on the screen rather than on a window.
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace zodra
