// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/keeping.h"

#include "Unit2/reading_file.h"
#include "common/application.h"
#include "common/codepage.h"
#include "common/message_box.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <memory>

namespace zodra {

namespace {

// The formats a reading is saved in, as the save dialog offers them, the first proposed.
struct SaveChoice {
    const char* filter;
    const char* suffix;
    SavedFormat format;
};
constexpr SaveChoice kSaveChoices[] = {
    { "Документ PDF (*.pdf)", "pdf", SavedFormat::Pdf },
    { "Рисунок PNG (*.png)", "png", SavedFormat::Png },
    { "Текст (*.txt)", "txt", SavedFormat::Text },
};

const SaveChoice& choiceFor(const QString& filter)
{
    for (const SaveChoice& choice : kSaveChoices) {
        if (filter == QString::fromUtf8(choice.filter))
            return choice;
    }
    return kSaveChoices[0];
}

// The file's own suffix decides, whatever the filter: a name ending in .txt gets text. A name
// with another suffix gets the format of the filter chosen.
SavedFormat formatFor(const QString& fileName, const QString& filter)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const SaveChoice& choice : kSaveChoices) {
        if (suffix == QLatin1String(choice.suffix))
            return choice.format;
    }
    return choiceFor(filter).format;
}

// "Гороскоп ДД.ММ.ГГГГ.pdf", the name proposed for saving and for printing to a file. The year
// is whatever four characters were typed: a slash there would lead into another folder, so it
// is shown as a low line instead.
QString fileNameFor(const QString& date)
{
    QString name = QStringLiteral("Гороскоп ") + date + QStringLiteral(".pdf");
    name.replace(u'/', u'_');
    return name;
}

// In the person's documents, or their home where they have no such folder.
QString proposedFile(const QString& date)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(fileNameFor(date));
}

QAction* makeAction(QWidget* window, const char* name, const char* text, const QKeySequence& keys)
{
    auto* action = new QAction(QString::fromUtf8(text), window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The keys work wherever the focus is in the window: on the button or in any pane.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace

Keeping::Keeping(QWidget* window, const std::array<QPlainTextEdit*, kSystemCount>& panes)
    : QObject(window)
    , m_window(window)
    , m_panes(panes)
    , m_save(makeAction(window, "saveReading", "Сохранить гороскоп…", QKeySequence::Save))
    , m_print(makeAction(window, "printReading", "Печать…", QKeySequence::Print))
    , m_copyAll(makeAction(
          window, "copyReading", "Копировать всё", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)))
{
    // A failure is reported over the window, as for its own handlers.
    const auto guardedOver = [this](void (Keeping::*handler)()) {
        return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }, m_window); };
    };
    connect(m_save, &QAction::triggered, this, guardedOver(&Keeping::save));
    connect(m_print, &QAction::triggered, this, guardedOver(&Keeping::print));
    connect(m_copyAll, &QAction::triggered, this, guardedOver(&Keeping::copy));
    for (QPlainTextEdit* pane : m_panes) {
        pane->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pane, &QWidget::customContextMenuRequested, this,
            [this, pane](const QPoint& position) { showPaneMenu(pane, position); });
    }
    describeKeys();
}

void Keeping::setDate(const BirthDate& date)
{
    m_date = fromWindows1251(date.day) + u'.' + fromWindows1251(date.month) + u'.'
        + fromWindows1251(date.year);
}

void Keeping::describeKeys()
{
    const auto keysOf = [](const QAction* action) {
        return action->shortcut().toString(QKeySequence::NativeText);
    };
    const QString keys
        = QStringLiteral("%1 — сохранить гороскоп, %2 — печать, %3 — копировать всё.")
              .arg(keysOf(m_save), keysOf(m_print), keysOf(m_copyAll));
    for (QPlainTextEdit* pane : m_panes)
        pane->setAccessibleDescription(keys);
}

void Keeping::showPaneMenu(QPlainTextEdit* pane, const QPoint& position)
{
    const QScopedValueRollback open(m_open, true);
    const std::unique_ptr<QMenu> menu(pane->createStandardContextMenu(position));
    menu->addSeparator();
    menu->addActions({ m_save, m_print, m_copyAll });
    menu->exec(pane->viewport()->mapToGlobal(position));
}

ReadingDocument Keeping::reading() const
{
    ReadingDocument document { m_date, {} };
    for (HoroscopeSystem system : kSystems)
        document.panes[indexOf(system)] = m_panes[indexOf(system)]->toPlainText();
    return document;
}

// The picture is taken as the window stood when the person asked, before any dialog.
void Keeping::save()
{
    const QScopedValueRollback open(m_open, true);
    const QImage window = m_window->grab().toImage();
    QStringList filters;
    for (const SaveChoice& choice : kSaveChoices)
        filters << QString::fromUtf8(choice.filter);
    QFileDialog dialog(m_window, QStringLiteral("Сохранить гороскоп"), proposedFile(m_date));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without any suffix gets the chosen filter's.
    dialog.setDefaultSuffix(QString::fromLatin1(kSaveChoices[0].suffix));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(QString::fromLatin1(choiceFor(filter).suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    const QString failure
        = writeReading(file, formatFor(file, dialog.selectedNameFilter()), reading(), window);
    if (!failure.isEmpty()) {
        showProgramBox(QMessageBox::Warning, m_window,
            QStringLiteral("Гороскоп не сохранён в файл «%1»: %2.")
                .arg(QDir::toNativeSeparators(file), failure));
    }
}

void Keeping::print()
{
    const QScopedValueRollback open(m_open, true);
    QPrinter printer(QPrinter::HighResolution);
    // Qt's dialog proposes this name for printing to a file, with whatever follows its last full
    // stop replaced by .pdf: without a suffix of its own, the date's year would go.
    printer.setDocName(fileNameFor(m_date));
    QPrintDialog dialog(&printer, m_window);
    // The reading is printed whole: a range of pages would be asked for and not kept to.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted || drawReading(reading(), printer))
        return;
    const QString file = printer.outputFileName();
    showProgramBox(QMessageBox::Warning, m_window,
        file.isEmpty() ? QStringLiteral("Гороскоп не напечатан.")
                       : QStringLiteral("Гороскоп не напечатан в файл «%1».")
                             .arg(QDir::toNativeSeparators(file)));
}

void Keeping::copy()
{
    QGuiApplication::clipboard()->setText(plainText(reading()));
}

} // namespace zodra
