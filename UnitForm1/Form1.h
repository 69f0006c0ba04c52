#pragma once

#include "UnitForm1/animations.h"
#include "common/drawing_layer.h"
#include "engine/horoscope_request.h"

#include <QWidget>
#include <memory>

class QFrame;
class QTimer;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zodra {

class ClickableLabel;
class RotatingPicture;

// The main window: the three date fields, the enter and exit pictures and the site label.
// It is also what a request reads the date from and reports to.
class Form1 : public QWidget, public DateFields, public MainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The window that shows the readings; created after this one, as at start-up.
    void setResultsWindow(ResultsWindow* results) { m_results = results; }

    std::string day() const override;
    std::string month() const override;
    std::string year() const override;
    void showMessage(std::string_view text) override;
    void closeMainWindow() override;

    // 0 while the window is open, 1 once it has closed.
    int Tag = 0;
    int marqueeX = 0;

    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLineEdit* Edit3;
    QFrame* Panel1;
    ClickableLabel* Image1;
    QFrame* Panel2;
    ClickableLabel* Image2;
    QGroupBox* GroupBox2;
    ClickableLabel* Label4;
    QTimer* Timer1;
    QTimer* Timer2;

    // What the animations have drawn on the window.
    const DrawingLayer& layer() const { return m_layer; }
    // The rotating picture, once the window has started it.
    const RotatingPicture* rotation() const { return m_rotation.get(); }

signals:
    // The window has closed; the program ends with it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Edit1Change();
    void Edit2Change();
    void Image1Click();
    void Image2Click();
    void Label4Click();
    void FormClose();
    void FormActivate();
    void Timer1Timer();
    void Timer2Timer();
    void rotationTick();

    ResultsWindow* m_results = nullptr;
    bool m_activated = false;
    DrawingLayer m_layer;
    TitleFlicker m_flicker;
    Marquee m_marquee { m_layer };
    std::unique_ptr<RotatingPicture> m_rotation;
    QTimer* m_rotationTimer;
};

} // namespace zodra
