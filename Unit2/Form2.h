// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/horoscope_request.h"
#include "engine/horoscope_systems.h"

#include <QDialog>
#include <array>
#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace zodra {

class Keeping;
class ResultsSurface;

// The results window: a read-only pane for each horoscope system's reading, among pictures,
// with a button back to the main window. Created hidden at start-up; each successful request
// fills the panes, then shows the window modally.
class Form2 : public QDialog, public ResultsWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form2)

public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    ResultPane& pane(HoroscopeSystem system) override;
    void showModal(const BirthDate& date) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The constructor's steps.
    void placeControls();
    void setUpReturnButton();
    void setUpFocus();
    void describeForScreenReaders();

    // The panes in system order.
    std::array<QPlainTextEdit*, kSystemCount> memos() const;

    void BitBtn1Click();

    QPlainTextEdit* Memo1; // the European reading
    QPlainTextEdit* Memo2; // the Chinese reading
    QPlainTextEdit* Memo3; // the Slavic reading
    QPlainTextEdit* Memo4; // the Floral reading
    QPlainTextEdit* Memo5; // the Numerology reading
    QPushButton* BitBtn1; // "Возврат": back to the main window

    class MemoPane;
    std::array<std::unique_ptr<MemoPane>, kSystemCount> m_panes;
    Keeping* m_keeping;
    ResultsSurface* m_surface;
};

} // namespace zodra
