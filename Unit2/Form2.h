// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Unit2/animations.h"
#include "common/drawing_layer.h"
#include "engine/horoscope_request.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace zodra {

class Keeping;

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
    void setUpReturnButton();
    void setUpFocus();
    void describeForScreenReaders();
    void startTimers();

    // The panes in system order.
    std::array<QPlainTextEdit*, kSystemCount> memos() const;

    // At each showing: a clean layer with the five titles in their muted blue.
    void FormActivate();
    // The picture blink, every four seconds.
    void Timer2Timer();
    // The title flicker, every ten seconds.
    void Timer3Timer();
    void BitBtn1Click();
    // The timers run from start-up, but do their work only while the window is shown and no
    // message of the blink, nor a menu or dialog for keeping the reading, is waiting for the
    // user.
    bool animating() const;
    void showBlinkPicture(const QString& file);

    QPlainTextEdit* Memo1; // the European reading
    QPlainTextEdit* Memo2; // the Chinese reading
    QPlainTextEdit* Memo3; // the Slavic reading
    QPlainTextEdit* Memo4; // the Floral reading
    QPlainTextEdit* Memo5; // the Numerology reading
    QPushButton* BitBtn1; // "Возврат": back to the main window
    QTimer* Timer2; // the picture blink
    QTimer* Timer3; // the title flicker

    class MemoPane;
    std::array<std::unique_ptr<MemoPane>, kSystemCount> m_panes;
    QPixmap m_image1;
    // What Image1 showed before the blink in progress: where the eyes rest.
    QPixmap m_image1AtRest;
    std::array<QPixmap, 5> m_decorations;
    DrawingLayer m_layer;
    ResultsFlicker m_flicker;
    PictureBlink* m_blink;
    // A message of the blink is waiting for the user: the timers rest meanwhile.
    bool m_blinkMessageOpen = false;
    // A damaged picture was reported: no blink until the window is shown again.
    bool m_blinkRests = false;
    // While a menu or dialog for keeping the reading is open, the timers rest, as for a
    // message of the blink: a missing picture would otherwise close the window under it.
    Keeping* m_keeping;
};

} // namespace zodra
