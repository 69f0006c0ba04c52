// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping and sharing a reading from the results window, as a person does it: the keys or a
// pane's context menu, then Qt's own dialogs. What was kept is read back from outside: the PDF
// through poppler's tools, the picture and the text as files.
#include "Unit2/reading_file.h"
#include "common/codepage.h"
#include "common/fixed_window.h"
#include "support/file_modes.h"
#include "support/windows_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zodra {
namespace {

// The fixture's readings for 15.08.1985 as a text file and the clipboard hold them.
const QString kFixtureText = QStringLiteral("Дата рождения: 15.08.1985\n"
                                            "\nЕвропейский\nLeo\n"
                                            "\nКитайский\nВаш год рождения\nOx\n"
                                            "\nСлавянский\nВаш месяц рождения\nAugust\n"
                                            "\nЦветочный\nPoppy\n"
                                            "\nНумерология\nВаш день рождения\nFifteen\n");

const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf)");
const QString kPngFilter = QStringLiteral("Рисунок PNG (*.png)");
const QString kTextFilter = QStringLiteral("Текст (*.txt)");

QString readAll(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

// What one of poppler's tools prints; a failure when the tool is missing or fails.
QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(tool) << " failed (is poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& file, int page = 0)
{
    QStringList arguments { QStringLiteral("-enc"), QStringLiteral("UTF-8") };
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    return poppler(QStringLiteral("pdftotext"), arguments << file << QStringLiteral("-"));
}

int pdfPages(const QString& file)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(poppler(QStringLiteral("pdfinfo"), { file }));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// Each of the lines, whitespace collapsed, stands in the text exactly once, in the order given:
// a PDF wraps long lines at its own width, so only the words and their order count.
void expectEachOnceInOrder(const QString& text, const QStringList& lines)
{
    const QString words = text.simplified();
    qsizetype from = 0;
    for (const QString& line : lines) {
        const QString wanted = line.simplified();
        if (wanted.isEmpty())
            continue;
        EXPECT_EQ(words.count(wanted), 1) << "how often the text holds: " << qPrintable(wanted);
        const qsizetype at = words.indexOf(wanted, from);
        EXPECT_GE(at, 0) << "not in its place: " << qPrintable(wanted);
        if (at >= 0)
            from = at + wanted.size();
    }
}

// The texts of a menu's entries, without their mnemonics' marks, nor the keys that Qt's own
// entries name after a tab.
QStringList entries(QWidget* popup)
{
    QStringList texts;
    for (QAction* action : popup->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    return texts;
}

class Keeping : public testing::WindowsTest {
protected:
    void SetUp() override
    {
        // The person's home is the test's folder, so the dialog proposes a place of its own;
        // their settings (where the Documents folder is, the dialog's history) are there too.
        for (const auto& [name, value] : m_environment)
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("HOME", QFile::encodeName(homePath()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(homePath() + QStringLiteral("/.config")));
        QDir(homePath()).mkdir(QStringLiteral("Documents"));
        WindowsTest::SetUp();
        stopResultsTimers();
    }
    void TearDown() override
    {
        WindowsTest::TearDown();
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    QString homePath() const { return QString::fromStdString(home.path().string()); }
    QString documents(const QString& name = {}) const
    {
        return QDir(homePath() + QStringLiteral("/Documents")).filePath(name);
    }

    // A key pressed as on a desktop: through the window system, where Qt finds shortcuts. A
    // person presses it once the window has come back to the front after a dialog.
    static void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // A window manager gives the keyboard back to the window under a dialog that closed;
        // the offscreen platform has none to do it.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    // Ctrl+S, then in the save dialog: the filter (if given), the name, Save. Gives the file
    // the dialog first proposed.
    QString saveAs(const QString& name, const QString& filter = {})
    {
        QString proposed;
        modals.onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "Ctrl+S opened no file dialog";
                return;
            }
            proposed = dialog->selectedFiles().value(0);
            if (!filter.isEmpty())
                chooseFilter(dialog, filter);
            typeFileName(dialog, name);
        });
        press(form2.get(), Qt::Key_S, Qt::ControlModifier);
        return proposed;
    }

    // The filter chosen from the dialog's list with the arrow keys, as a person does.
    static void chooseFilter(QFileDialog* dialog, const QString& filter)
    {
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!filters || filters->findText(filter) < 0) {
            ADD_FAILURE() << "the save dialog offers no " << filter.toStdString();
            return;
        }
        while (filters->currentIndex() != filters->findText(filter)) {
            QTest::keyClick(filters,
                filters->currentIndex() < filters->findText(filter) ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // What a person types into the dialog's name field, a whole path as well, then Enter.
    static void typeFileName(QFileDialog* dialog, const QString& name)
    {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field) {
            ADD_FAILURE() << "the save dialog has no name field";
            return;
        }
        field->setText(name);
        press(dialog, Qt::Key_Return);
    }

    // Opens the control's context menu from the keyboard, and runs the steps in it. The menu
    // key reaches a window as the event sent here: where the platform plugin translates it, as
    // on X11, and not in the offscreen one the tests run on.
    void inContextMenu(QWidget* control, std::function<void(QWidget*)> steps)
    {
        control->setFocus();
        bool opened = false;
        modals.onNextPopup([&](QWidget* popup) {
            opened = true;
            steps(popup);
            if (popup->isVisible())
                popup->close();
        });
        const QPoint corner(4, 4);
        QContextMenuEvent menuKey(
            QContextMenuEvent::Keyboard, corner, control->mapToGlobal(corner));
        QApplication::sendEvent(control, &menuKey);
        // A pane's menu runs its own loop and has come and gone here; a field's opens later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 2000)) << "the menu key opened no menu";
        modals.stop();
    }

    testing::TempDir home;

private:
    static constexpr std::pair<const char*, int> m_environment[]
        = { { "HOME", 0 }, { "XDG_CONFIG_HOME", 0 } };
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_F(Keeping, EachPanesMenuHasQtsEntriesInRussianThenTheReadingsThree)
{
    whileShown([&] {
        for (const char* name : { "Memo1", "Memo2", "Memo3", "Memo4", "Memo5" }) {
            inContextMenu(memo(name), [&](QWidget* popup) {
                const QStringList texts = entries(popup);
                ASSERT_GE(texts.size(), 5) << name;
                // Qt's own: copy and select all, in Russian.
                for (const QString& text : texts.mid(0, texts.size() - 3)) {
                    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))))
                        << qPrintable(text);
                    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                        << qPrintable(text);
                }
                EXPECT_EQ(texts.mid(texts.size() - 3).join(u'|').toStdString(),
                    "Сохранить гороскоп…|Печать…|Копировать всё")
                    << name;
            });
        }
    });
}

TEST_F(Keeping, ADateFieldsMenuIsInRussian)
{
    inContextMenu(edit("Edit1"), [&](QWidget* popup) {
        const QStringList texts = entries(popup);
        ASSERT_FALSE(texts.isEmpty());
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                << qPrintable(text);
        EXPECT_TRUE(texts.contains(QStringLiteral("Вставить"))) << qPrintable(texts.join(u'|'));
    });
}

// The last entry of a pane's menu, chosen with the keyboard, and its key.
TEST_F(Keeping, CopyAllPutsTheDateAndTheFiveReadingsOnTheClipboard)
{
    whileShown([&] {
        QGuiApplication::clipboard()->clear();
        inContextMenu(memo("Memo3"), [&](QWidget* popup) {
            QTest::keyClick(popup, Qt::Key_Up);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kFixtureText.toStdString());

        QGuiApplication::clipboard()->clear();
        memo("Memo5")->setFocus();
        press(form2.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), kFixtureText.toStdString());
    });
}

TEST_F(Keeping, ProposesTheDatesNameInTheDocumentsFolderOrElseAtHome)
{
    whileShown([&] {
        EXPECT_EQ(saveAs(documents(QStringLiteral("a.pdf"))).toStdString(),
            documents(QStringLiteral("Гороскоп 15.08.1985.pdf")).toStdString());
        QDir(documents()).removeRecursively();
        EXPECT_EQ(saveAs(homePath() + QStringLiteral("/b.pdf")).toStdString(),
            (homePath() + QStringLiteral("/Гороскоп 15.08.1985.pdf")).toStdString());
    });
    EXPECT_TRUE(QFileInfo::exists(homePath() + QStringLiteral("/b.pdf")));
}

// Any four characters pass as a year; a slash among them must not lead into another folder.
TEST_F(Keeping, ProposesANameInTheFolderWhateverTheYear)
{
    whileShown(
        [&] {
            EXPECT_EQ(saveAs(documents(QStringLiteral("a.pdf"))).toStdString(),
                documents(QStringLiteral("Гороскоп 15.08.19_5.pdf")).toStdString());
        },
        QStringLiteral("19/5"));
}

// While the save dialog is open, the blink rests as it does under its own messages: a picture
// gone missing meanwhile is reported once the dialog has closed, not under it.
TEST_F(Keeping, TheBlinkRestsWhileTheSaveDialogIsOpen)
{
    testing::SeenMessageBox box;
    whileShown([&] {
        modals.onNextModal([&](QWidget* dialog) {
            QFile::remove(QStringLiteral("koto.bmp"));
            // A message that comes over the dialog is answered, so that the test goes on.
            testing::SeenMessageBox overTheDialog;
            modals.answerNextMessageBox(overTheDialog);
            fire(form2.get(), "Timer2");
            modals.stop();
            EXPECT_FALSE(overTheDialog.seen) << "a message came over the dialog";
            EXPECT_TRUE(form2->isVisible());
            press(dialog, Qt::Key_Escape);
        });
        press(form2.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(form2->isVisible());

        modals.answerNextMessageBox(box);
        fire(form2.get(), "Timer2");
    });
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.text.toStdString(), "Файл koto.bmp не найден!");
}

// What a saved file must hold, read back from outside.
struct SavedCase {
    const char* label;
    const QString* filter; // as chosen in the dialog
    const char* typed; // the name typed
    const char* written; // the file that must appear
    enum { Pdf, Png, Text } holds;
    friend void PrintTo(const SavedCase& value, std::ostream* out) { *out << value.label; }
};

class SavingEachFormat : public Keeping, public ::testing::WithParamInterface<SavedCase> { };

TEST_P(SavingEachFormat, WritesTheReadingAsChosen)
{
    const SavedCase& saved = GetParam();
    const QString written = documents(QString::fromUtf8(saved.written));
    QImage window;
    whileShown([&] {
        window = form2->grab().toImage();
        saveAs(documents(QString::fromUtf8(saved.typed)), *saved.filter);
    });
    EXPECT_EQ(QDir(documents()).entryList(QDir::Files).join(u'|').toStdString(),
        QFileInfo(written).fileName().toStdString())
        << "the file and nothing else is written";
    switch (saved.holds) {
    case SavedCase::Pdf:
        EXPECT_EQ(
            pdfText(written).simplified().toStdString(), kFixtureText.simplified().toStdString());
        break;
    case SavedCase::Png:
        EXPECT_EQ(QImage(written).convertToFormat(QImage::Format_RGB32),
            window.convertToFormat(QImage::Format_RGB32));
        break;
    case SavedCase::Text:
        EXPECT_EQ(readAll(written).toStdString(), kFixtureText.toStdString());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SavingEachFormat,
    ::testing::Values(SavedCase { "pdf", &kPdfFilter, "reading", "reading.pdf", SavedCase::Pdf },
        SavedCase { "png", &kPngFilter, "reading", "reading.png", SavedCase::Png },
        SavedCase { "text", &kTextFilter, "reading", "reading.txt", SavedCase::Text },
        // The name's own suffix decides over the filter.
        SavedCase { "suffix_over_filter", &kPdfFilter, "notes.txt", "notes.txt", SavedCase::Text },
        // A suffix of no format of ours keeps the filter's format.
        SavedCase { "other_suffix", &kTextFilter, "reading.horoscope", "reading.horoscope",
            SavedCase::Text }),
    [](const auto& info) { return std::string(info.param.label); });

// Readings many pages long, every line of them its own, so that each can be found once.
class LongReadings : public Keeping {
protected:
    std::string dataFile() const override
    {
        std::string file;
        for (const auto& [key, name] : kSections) {
            file += encodeBase64(key) + '\n';
            for (const QString& line : readingLines(name))
                file += encodeBase64(toWindows1251(line)) + '\n';
        }
        return file;
    }

    static QStringList readingLines(const char* name)
    {
        QStringList lines;
        for (int number = 1; number <= 12; ++number) {
            QString line
                = QStringLiteral("%1, строка %2:").arg(QString::fromUtf8(name)).arg(number);
            for (int word = 1; word <= 45; ++word)
                line += QStringLiteral(" слово%1").arg(word);
            lines << line;
        }
        return lines;
    }

    // Every line the document must hold, in order: the date, then each title, the pane's
    // heading if it has one, and the reading.
    static QStringList documentLines()
    {
        QStringList lines { QStringLiteral("Дата рождения: 15.08.1985") };
        const char* titles[]
            = { "Европейский", "Китайский", "Славянский", "Цветочный", "Нумерология" };
        const char* headings[]
            = { "", "Ваш год рождения", "Ваш месяц рождения", "", "Ваш день рождения" };
        for (std::size_t system = 0; system < std::size(kSections); ++system) {
            lines << QString::fromUtf8(titles[system]) << QString::fromUtf8(headings[system]);
            lines << readingLines(kSections[system].second);
        }
        return lines;
    }

    static constexpr std::pair<const char*, const char*> kSections[] = { { "@S5", "Лев" },
        { "@G2", "Бык" }, { "@L8", "Серпень" }, { "@Z23", "Мак" }, { "@N15", "Пятнадцать" } };
};

TEST_F(LongReadings, ThePdfHoldsEveryLineOnceInOrderOnAsManyPagesAsItNeeds)
{
    const QString file = documents(QStringLiteral("reading.pdf"));
    whileShown([&] { saveAs(file); });

    expectEachOnceInOrder(pdfText(file), documentLines());
    // Some 330 lines of text do not fit one A4 page; none of the pages is left empty.
    const int pages = pdfPages(file);
    EXPECT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page)
        EXPECT_FALSE(pdfText(file, page).trimmed().isEmpty()) << "page " << page << " is empty";
    // A4, and every word within the page's margins of 20 mm (56.7 points), none cut by an edge.
    // pdftotext's box for a word reaches the font's full height above the line, a few points
    // over the line's own top, so the top margin is read with that much to spare.
    const QString boxes = poppler(
        QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), file, QStringLiteral("-") });
    const QRegularExpression pageSize(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    for (auto match = pageSize.globalMatch(boxes); match.hasNext();) {
        const QRegularExpressionMatch size = match.next();
        EXPECT_NEAR(size.captured(1).toDouble(), 595, 0.5);
        EXPECT_NEAR(size.captured(2).toDouble(), 842, 0.5);
    }
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    int words = 0;
    for (auto match = word.globalMatch(boxes); match.hasNext(); ++words) {
        const QRegularExpressionMatch box = match.next();
        const QRectF place(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
            QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
        if (!QRectF(QPointF(56.2, 52.2), QPointF(539.3, 785.8)).contains(place))
            ADD_FAILURE() << "a word outside the margins at " << place.x() << ", " << place.y();
    }
    EXPECT_EQ(words, documentLines().join(u' ').split(u' ', Qt::SkipEmptyParts).size())
        << "each word has a box, once";
    // Selectable text in the windows' font, embedded.
    const QString family = QFontInfo(windowFont(11)).family().remove(u' ');
    EXPECT_TRUE(poppler(QStringLiteral("pdffonts"), { file }).contains(family))
        << "no " << qPrintable(family) << " in the PDF's fonts";
}

TEST_F(LongReadings, PrintingToAFileGivesTheSavedPdfsText)
{
    const QString saved = documents(QStringLiteral("saved.pdf"));
    const QString printed = documents(QStringLiteral("printed.pdf"));
    whileShown([&] {
        saveAs(saved);
        modals.onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_TRUE(dialog) << "Ctrl+P opened no print dialog";
            // As a person chooses it: the file "printer", and the file's name.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_TRUE(printers);
            const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            ASSERT_GE(toFile, 0) << "no printing to a PDF file";
            printers->setCurrentIndex(toFile);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(name);
            name->setText(printed);
            dialog->accept();
        });
        press(form2.get(), Qt::Key_P, Qt::ControlModifier);
    });
    ASSERT_TRUE(QFileInfo::exists(printed));
    // The printer's paper and margins are its own, so the lines may wrap elsewhere.
    EXPECT_EQ(
        pdfText(printed).simplified().toStdString(), pdfText(saved).simplified().toStdString());
}

// A save that fails tells the person which file and why, over the results window, and leaves
// what was there untouched.
class SavingFails : public Keeping, public ::testing::WithParamInterface<const char*> { };

TEST_P(SavingFails, IntoAReadOnlyFolder)
{
    const bool earlierFile = std::string_view(GetParam()) == "earlier_file_kept";
    const QString file = documents(QStringLiteral("reading.pdf"));
    if (earlierFile)
        testing::writeFile(file.toStdString(), "an earlier reading");
    ::chmod(QFile::encodeName(documents()).constData(), 0555);
    testing::SeenMessageBox box;
    {
        const testing::FileModesApply modesApply;
        whileShown([&] {
            modals.onNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_TRUE(dialog);
                if (earlierFile) {
                    // Qt's dialog asks first whether to replace the file: yes.
                    modals.onNextModal([&](QWidget* question) {
                        auto* replace = qobject_cast<QMessageBox*>(question);
                        ASSERT_TRUE(replace && replace->button(QMessageBox::Yes));
                        modals.answerNextMessageBox(box);
                        replace->button(QMessageBox::Yes)->click();
                    });
                }
                typeFileName(dialog, file);
                // The dialog has closed by now, and the message comes once the save is tried:
                // watched for from here, the dialog cannot be taken for it.
                if (!earlierFile)
                    modals.answerNextMessageBox(box);
            });
            press(form2.get(), Qt::Key_S, Qt::ControlModifier);
        });
    }
    ::chmod(QFile::encodeName(documents()).constData(), 0755);

    ASSERT_TRUE(box.seen) << "no message";
    EXPECT_EQ(box.window, form2.get());
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains(file)) << qPrintable(box.text);
    EXPECT_TRUE(box.text.contains(QStringLiteral("Доступ запрещён"))) << qPrintable(box.text);
    EXPECT_EQ(QDir(documents()).entryList(QDir::Files | QDir::Hidden).join(u'|').toStdString(),
        earlierFile ? "reading.pdf" : "");
    if (earlierFile) {
        EXPECT_EQ(readAll(file).toStdString(), "an earlier reading");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SavingFails, ::testing::Values("new_file", "earlier_file_kept"),
    [](const auto& info) { return std::string(info.param); });

// Files may grow to this size only, as on a disk about to be full: writing past it fails (the
// signal that would end the program is ignored meanwhile).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit low { bytes, m_limit.rlim_max };
        ::setrlimit(RLIMIT_FSIZE, &low);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit {};
    void (*m_handler)(int) = nullptr;
};

// Below the dialog, whatever the format: a file that cannot be written whole is not written at
// all, and an earlier file of the name stays as it was. (Qt's dialog itself refuses a name
// that is a folder; a native one might not.)
TEST(SavedReading, AFailureWritesNothingAndKeepsAnEarlierFile)
{
    enum Where { ReadOnlyFolder, FolderByThatName, EarlierFileInAReadOnlyFolder, DiskFull };
    const std::pair<Where, const char*> places[]
        = { { ReadOnlyFolder, "a read-only folder" }, { FolderByThatName, "a folder by that name" },
              { EarlierFileInAReadOnlyFolder, "an earlier file in a read-only folder" },
              { DiskFull, "a disk that fills up, over an earlier file" } };
    const std::pair<SavedFormat, const char*> formats[] = { { SavedFormat::Pdf, "pdf" },
        { SavedFormat::Png, "png" }, { SavedFormat::Text, "text" } };
    // Each format of this reading is well over the room the full disk leaves.
    const ReadingDocument reading { QStringLiteral("15.08.1985"),
        { QStringLiteral("Лев ").repeated(2000) } };
    QImage window(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            window.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));

    for (const auto& [where, place] : places) {
        for (const auto& [format, name] : formats) {
            SCOPED_TRACE(std::string(place) + ", " + name);
            const testing::TempDir folder;
            const QString target = QString::fromStdString((folder / "reading").string());
            if (where == FolderByThatName)
                QDir().mkdir(target);
            if (where == EarlierFileInAReadOnlyFolder || where == DiskFull)
                testing::writeFile(folder / "reading", "an earlier reading");
            if (where == ReadOnlyFolder || where == EarlierFileInAReadOnlyFolder)
                ::chmod(folder.path().c_str(), 0555);

            QString failure;
            {
                const testing::FileModesApply modesApply;
                std::optional<FullDisk> full;
                if (where == DiskFull)
                    full.emplace(4000);
                failure = writeReading(target, format, reading, window);
            }
            ::chmod(folder.path().c_str(), 0755);

            EXPECT_FALSE(failure.isEmpty());
            const QStringList left
                = QDir(QString::fromStdString(folder.path().string()))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            EXPECT_EQ(left.join(u'|').toStdString(), where == ReadOnlyFolder ? "" : "reading");
            if (where == EarlierFileInAReadOnlyFolder || where == DiskFull) {
                EXPECT_EQ(readAll(target).toStdString(), "an earlier reading");
            }
        }
    }
}

} // namespace
} // namespace zodra
