// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLabel>

namespace zodra {

// A picture or text that acts on a click: the enter and exit pictures and the site label.
// Screen readers meet it as what it acts as, a button or a link, which they can press.
class ClickableLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    explicit ClickableLabel(
        QWidget* parent = nullptr, QAccessible::Role role = QAccessible::Button);

    QAccessible::Role accessibleRole() const { return m_role; }

    // Does what a click does, once control is back in the event loop: a press that comes from a
    // screen reader must not wait for the window the click may open.
    void press();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAccessible::Role m_role;
};

} // namespace zodra
