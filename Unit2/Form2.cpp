// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/Form2.h"

#include "Unit2/keeping.h"
#include "Unit2/results_surface.h"
#include "common/codepage.h"
#include "common/fixed_window.h"
#include "engine/horoscope_systems.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zodra {

namespace {

constexpr QSize kClientSize { 821, 709 };

QPlainTextEdit* makeMemo(QWidget* parent, const char* name)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    // Nothing is ever typed into a pane, so it keeps no history of its changes.
    memo->setUndoRedoEnabled(false);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setFocusPolicy(Qt::StrongFocus);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFont(windowFont(11));
    return memo;
}

// A line of the data file as the pane shows it. Line feed, vertical tab, form feed and carriage
// return (bytes 10 to 13) would break it into several lines of the pane, or vanish; each is shown
// as a blank instead, so that one line of a section stays one line on screen.
QString paneLine(std::string_view line)
{
    QString text = fromWindows1251(line);
    for (QChar& character : text) {
        if (character >= u'\n' && character <= u'\r')
            character = u' ';
    }
    return text;
}

} // namespace

// One pane as the request sees it: lines arrive in Windows-1251 and are shown converted, each
// as exactly one line of the pane.
class Form2::MemoPane : public ResultPane {
public:
    explicit MemoPane(QPlainTextEdit* memo)
        : m_memo(memo)
    {
    }
    void clear() override
    {
        m_memo->clear();
        m_empty = true;
    }
    // A reading starts at its top, however far the pane scrolled while it was filled.
    void showFromTop() { m_memo->moveCursor(QTextCursor::Start); }
    void appendLine(std::string_view line) override
    {
        // An empty pane already holds one empty line, which the first line, empty or not, takes
        // over. (Appending to a pane without text would put any number of empty lines there.)
        QTextCursor cursor(m_memo->document());
        cursor.movePosition(QTextCursor::End);
        if (!m_empty)
            cursor.insertBlock();
        cursor.insertText(paneLine(line));
        m_empty = false;
    }

private:
    QPlainTextEdit* m_memo;
    bool m_empty = true;
};

Form2::Form2(QWidget* parent)
    : QDialog(parent, kFixedWindowFlags)
    , Memo1(makeMemo(this, "Memo1"))
    , Memo2(makeMemo(this, "Memo2"))
    , Memo3(makeMemo(this, "Memo3"))
    , Memo4(makeMemo(this, "Memo4"))
    , Memo5(makeMemo(this, "Memo5"))
    , BitBtn1(new QPushButton(QStringLiteral("Возврат"), this))
    , m_keeping(new Keeping(this, memos()))
    , m_surface(new ResultsSurface(this, kClientSize, [this] { return m_keeping->isOpen(); }))
{
    placeControls();
    setUpFixedWindow(this, kClientSize, QStringLiteral(":/form2-icon.png"));
    setFont(windowFont(11));
    setUpReturnButton();
    setUpFocus();
    describeForScreenReaders();
}

void Form2::placeControls()
{
    const std::pair<QWidget*, QRect> layout[] = {
        { Memo1, { 0, 160, 201, 529 } },
        { Memo2, { 200, 24, 200, 321 } },
        { Memo3, { 400, 160, 200, 321 } },
        { Memo4, { 600, 24, 200, 313 } },
        { Memo5, { 200, 520, 401, 169 } },
        { BitBtn1, { 608, 664, 193, 25 } },
    };
    for (const auto& [control, geometry] : layout)
        control->setGeometry(geometry);
}

void Form2::setUpReturnButton()
{
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    QFont font = windowFont(13);
    font.setBold(true);
    BitBtn1->setFont(font);
    // Enter presses the button while it has the focus, and only then.
    BitBtn1->setAutoDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &Form2::BitBtn1Click);
}

std::array<QPlainTextEdit*, kSystemCount> Form2::memos() const
{
    const std::array memos { Memo1, Memo2, Memo3, Memo4, Memo5 };
    // A system of the table without its pane here is a compile error, not a pane missing.
    static_assert(std::tuple_size_v<decltype(memos)> == kSystemCount);
    return memos;
}

// The button first, then the panes in system order. Qt keeps the order as a ring in which the
// window stands just before the control made first, and takes a control that follows another
// round that ring, past the window, as following it already: made after the panes, the button
// would stay last. So it goes behind the first pane before the panes go behind it.
void Form2::setUpFocus()
{
    setTabOrder(Memo1, BitBtn1);
    QWidget* previous = BitBtn1;
    const auto panes = memos();
    for (HoroscopeSystem system : kSystems) {
        QPlainTextEdit* memo = panes[indexOf(system)];
        m_panes[indexOf(system)] = std::make_unique<MemoPane>(memo);
        setTabOrder(previous, memo);
        previous = memo;
    }
    // Remembered while hidden: the first showing starts on the button, later ones on whatever
    // had the focus when the window closed.
    BitBtn1->setFocus();
}

// The title bar stays empty, so a screen reader names the window as below, and each pane after
// its system, whose title is only drawn.
void Form2::describeForScreenReaders()
{
    setAccessibleName(QStringLiteral("Ваш гороскоп"));
    const auto panes = memos();
    for (HoroscopeSystem system : kSystems)
        panes[indexOf(system)]->setAccessibleName(fromWindows1251(systemTitle(system)));
}

Form2::~Form2() = default;

ResultPane& Form2::pane(HoroscopeSystem system)
{
    return *m_panes[indexOf(system)];
}

void Form2::showModal(const BirthDate& date)
{
    m_keeping->setDate(date);
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    for (const auto& pane : m_panes)
        pane->showFromTop();
    exec();
}

void Form2::BitBtn1Click()
{
    close();
}

void Form2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_surface->shown(!event->spontaneous());
}

void Form2::hideEvent(QHideEvent* event)
{
    m_surface->hidden(!event->spontaneous());
    QDialog::hideEvent(event);
}

void Form2::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_surface->paint(painter, event->rect());
}

// Esc does not close the window, and Enter only presses the button while it has the focus
// (the button handles that itself); from a pane, neither reaches the dialog's defaults.
void Form2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace zodra
