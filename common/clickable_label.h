#pragma once

#include <QLabel>

namespace zodra {

// A picture or text that acts on a click: the enter and exit pictures and the site label.
class ClickableLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickableLabel)

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zodra
