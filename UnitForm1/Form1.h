// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/horoscope_request.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zodra {

class ClickableLabel;
class MainSurface;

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

signals:
    // The window has closed; the program ends with it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The constructor's steps.
    void placeControls();
    void setUpFocus();
    void describeForScreenReaders();
    void connectHandlers();

    void Edit1Change();
    void Edit2Change();
    void Image1Click();
    void Image2Click();
    void Label4Click();
    void FormClose();
    void FormActivate();

    // 0 while the window is open, 1 once it has closed.
    int Tag = 0;

    QGroupBox* GroupBox1; // the date fields' group box, captioned
    QLabel* Label2; // "День (ДД):"
    QLineEdit* Edit1; // the day field
    QLabel* Label1; // "Месяц (ММ):"
    QLineEdit* Edit2; // the month field
    QLabel* Label3; // "Год (ГГГГ):"
    QLineEdit* Edit3; // the year field
    QFrame* Panel1; // the raised frame around the enter picture
    ClickableLabel* Image1; // the enter picture: asks for the readings
    QFrame* Panel2; // the raised frame around the exit picture
    ClickableLabel* Image2; // the exit picture: ends the program
    QGroupBox* GroupBox2; // the small box around the site label
    ClickableLabel* Label4; // the site label: opens the maker's web page

    ResultsWindow* m_results = nullptr;
    bool m_activated = false;
    // Made once the controls are, as the last step of the constructor.
    MainSurface* m_surface = nullptr;
};

} // namespace zodra
