#pragma once

#include "engine/horoscope_request.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace zodra {

// The results window: five read-only panes, one per horoscope system, with pictures between
// them and the return button. Created hidden at start-up; each successful request fills the
// panes and shows it modally.
class Form2 : public QDialog, public ResultsWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)

public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    ResultPane& pane(HoroscopeSystem system) override;
    void showModal() override;

    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPlainTextEdit* Memo3;
    QPlainTextEdit* Memo4;
    QPlainTextEdit* Memo5;
    QPushButton* BitBtn1;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BitBtn1Click();

    class MemoPane;
    std::array<std::unique_ptr<MemoPane>, 5> m_panes;
    QPixmap m_image1;
    std::array<QPixmap, 5> m_decorations;
    bool m_placed = false;
};

} // namespace zodra
