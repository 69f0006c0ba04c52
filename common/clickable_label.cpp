// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/clickable_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QTimer>

namespace zodra {

namespace {

// What assistive technology sees of a clickable label: its role, its name (the accessible name
// set on it, else its text) and one action, press.
class AccessibleClickableLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, label->accessibleRole())
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = label()->text();
        return text;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* clickableLabelInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<ClickableLabel*>(object))
        return new AccessibleClickableLabel(label);
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent, QAccessible::Role role)
    : QLabel(parent)
    , m_role(role)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&clickableLabelInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::press()
{
    QTimer::singleShot(0, this, [this] { emit clicked(); });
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
