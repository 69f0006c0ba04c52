// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/section_keys.h"

#include <QObject>
#include <QString>
#include <array>

class QAction;
class QPlainTextEdit;
class QPoint;
class QWidget;

namespace zodra {

struct ReadingDocument;

// Keeps the reading a window's panes show: as a file, on paper or on the clipboard, chosen from
// each pane's context menu (after Qt's own entries) or by the keys, wherever the focus is in the
// window.
class Keeping : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Keeping)

public:
    // The panes in system order; the window holds them, and the keys work within it.
    Keeping(QWidget* window, const std::array<QPlainTextEdit*, kSystemCount>& panes);

    // The date the panes are filled for, as it was typed.
    void setDate(const BirthDate& date);

    // A menu or dialog for keeping the reading is waiting for the person.
    bool isOpen() const { return m_open; }

private:
    ReadingDocument reading() const;
    void save();
    void print();
    void copy();
    void showPaneMenu(QPlainTextEdit* pane, const QPoint& position);
    // The keys named where a screen reader reads out each pane, as the menus show them.
    void describeKeys();

    QWidget* m_window;
    std::array<QPlainTextEdit*, kSystemCount> m_panes;
    QAction* m_save; // "Сохранить гороскоп…", Ctrl+S
    QAction* m_print; // "Печать…", Ctrl+P
    QAction* m_copyAll; // "Копировать всё", Ctrl+Shift+C
    // "ДД.ММ.ГГГГ".
    QString m_date;
    bool m_open = false;
};

} // namespace zodra
