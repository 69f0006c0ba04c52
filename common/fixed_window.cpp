#include "common/fixed_window.h"

#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zodra {

QFont windowFont(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    return font;
}

void setUpFixedWindow(QWidget* window, const QSize& clientSize, const QString& icon)
{
    window->setFixedSize(clientSize);
    window->setWindowTitle(QString());
    window->setWindowIcon(QIcon(icon));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window->setPalette(palette);
}

void centerOnScreen(QWidget* window)
{
    const QRect free = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    const int left = std::max(free.left(), free.left() + (free.width() - frame.width()) / 2);
    const int top = std::max(free.top(), free.top() + (free.height() - frame.height()) / 2);
    window->move(left, top);
}

} // namespace zodra
