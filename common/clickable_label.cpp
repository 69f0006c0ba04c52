#include "common/clickable_label.h"

#include <QMouseEvent>

namespace zodra {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

// A click is a press and a release of the left button over the control.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return QLabel::mouseReleaseEvent(event);
    event->accept();
    emit clicked();
}

} // namespace zodra
