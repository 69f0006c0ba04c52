// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitForm1/Form1.h"

#include "UnitForm1/main_surface.h"
#include "common/application.h"
#include "common/clickable_label.h"
#include "common/codepage.h"
#include "common/fixed_window.h"
#include "common/message_box.h"
#include "common/picture_file.h"
#include "engine/data_file.h"
#include "engine/program_files.h"
#include "engine/text.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>

namespace zodra {

namespace {

constexpr QSize kClientSize { 446, 567 };

constexpr auto kPictureFile = "krug.bmp";
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = named(new QLabel(QString::fromUtf8(text), parent), name);
    label->setFont(windowFont(13));
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setMaxLength(maxLength);
    edit->setFont(windowFont(16));
    // The style's own frame is drawn in the window's colour, black on black; a sunken grey
    // border shows the fields as the familiar edit boxes.
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; border: 2px "
                                       "inset #a0a0a0; padding: 0 2px; }"));
    return edit;
}

ClickableLabel* makePicture(QFrame* panel, const char* name, const char* resource, const char* hint)
{
    auto* picture = named(new ClickableLabel(panel), name);
    picture->setPixmap(builtInPicture(QString::fromLatin1(resource)));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setToolTip(QString::fromUtf8(hint));
    picture->setAccessibleName(QString::fromUtf8(hint));
    return picture;
}

// The style sheet's background fills the whole box, margin included: marked as painting all
// its pixels, the box is not repainted when the marquee passes just above it and changes what
// lies beneath. Polishing by a style sheet clears the mark, so it is set again once the box is
// polished: when it shows (polished just before) and when its style changes (polished anew).
class OpaqueOncePolished : public QObject {
public:
    explicit OpaqueOncePolished(QWidget* box)
        : QObject(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::StyleChange)
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_OpaquePaintEvent);
        return false;
    }
};

// A group box as a person knows it: a visible frame line, the caption standing on its top edge,
// indented from the left corner, the line broken behind it. The style's own frame is drawn in
// the window's colour, black on black, with the caption above it.
QGroupBox* makeGroupBox(QWidget* parent, const char* name, const char* caption)
{
    auto* box = named(new QGroupBox(QString::fromUtf8(caption), parent), name);
    box->setFont(windowFont(11));
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { color: white; background: black; background-clip: margin;"
        " border: 1px solid #a0a0a0; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px;"
        " background: black; }"
        // A style sheet on a box replaces the palette its children inherit from the window.
        "QLabel { color: white; }"));
    new OpaqueOncePolished(box);
    return box;
}

QFrame* makePanel(QWidget* parent, const char* name)
{
    auto* panel = named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Two characters typed into a field move on to the next one, its text selected so that typing
// replaces it. They are counted as the request counts them: trimmed of codes 0 to 32, in the
// program's code page.
void moveOnWhenComplete(const QLineEdit* field, QLineEdit* next)
{
    if (trim(toWindows1251(field->text())).size() != 2)
        return;
    next->setFocus(Qt::TabFocusReason);
    next->selectAll();
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, kFixedWindowFlags)
    , GroupBox1(makeGroupBox(this, "GroupBox1", "Ваши сведения о дате рождения"))
    , Label2(makeLabel(GroupBox1, "Label2", "День (ДД):"))
    , Edit1(makeEdit(GroupBox1, "Edit1", 2))
    , Label1(makeLabel(GroupBox1, "Label1", "Месяц (ММ):"))
    , Edit2(makeEdit(GroupBox1, "Edit2", 2))
    , Label3(makeLabel(GroupBox1, "Label3", "Год (ГГГГ):"))
    , Edit3(makeEdit(GroupBox1, "Edit3", 4))
    , Panel1(makePanel(this, "Panel1"))
    , Image1(makePicture(Panel1, "Image1", ":/enter.png", "Войти"))
    , Panel2(makePanel(this, "Panel2"))
    , Image2(makePicture(Panel2, "Image2", ":/exit.png", "Выйти"))
    , GroupBox2(makeGroupBox(this, "GroupBox2", ""))
    , Label4(named(new ClickableLabel(GroupBox2, QAccessible::Link), "Label4"))
{
    setUpFixedWindow(this, kClientSize, QStringLiteral(":/form1-icon.png"));
    setFont(windowFont(11));
    // The labels are white too.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    placeControls();
    setUpFocus();
    describeForScreenReaders();
    connectHandlers();
    m_surface = new MainSurface(this, kClientSize);
}

void Form1::placeControls()
{
    // Where each control stands: in the window's client area, or in the group box or panel it
    // was made in.
    const std::pair<QWidget*, QRect> layout[] = {
        { GroupBox1, { 7, 392, 433, 105 } },
        { Label2, { 16, 49, 64, 16 } },
        { Edit1, { 88, 41, 33, 28 } },
        { Label1, { 144, 49, 77, 16 } },
        { Edit2, { 224, 41, 33, 28 } },
        { Label3, { 288, 49, 65, 16 } },
        { Edit3, { 360, 41, 49, 28 } },
        { Panel1, { 144, 509, 53, 51 } },
        { Image1, { 1, 1, 51, 49 } },
        { Panel2, { 248, 509, 53, 51 } },
        { Image2, { 1, 1, 51, 49 } },
        { GroupBox2, { 400, 490, 41, 25 } },
        { Label4, { 8, 9, 24, 13 } },
    };
    for (const auto& [control, geometry] : layout)
        control->setGeometry(geometry);
    // Group boxes and panels are windows of their own on the original's surface: they cover
    // the shapes and whatever the animations draw beneath them.
    for (QWidget* cover : std::initializer_list<QWidget*> { GroupBox1, GroupBox2, Panel1, Panel2 })
        cover->setAutoFillBackground(true);

    QFont underlined = windowFont(11);
    underlined.setUnderline(true);
    Label4->setFont(underlined);
    Label4->setText(QStringLiteral("Сайт"));
}

// The title bar stays empty, so a screen reader names the window by its drawn title. Each date
// field is named by the label before it, not by the group box they share.
void Form1::describeForScreenReaders()
{
    setAccessibleName(QStringLiteral("Велисторный гороскоп"));
    const std::pair<QLabel*, QLineEdit*> fields[]
        = { { Label2, Edit1 }, { Label1, Edit2 }, { Label3, Edit3 } };
    for (const auto& [label, field] : fields)
        label->setBuddy(field);
    Edit1->setAccessibleDescription(QStringLiteral("Две цифры, например 05"));
    Edit2->setAccessibleDescription(QStringLiteral("Две цифры, например 08"));
    Edit3->setAccessibleDescription(
        QStringLiteral("Четыре цифры; клавиша Enter в любом поле показывает гороскопы"));
    Image1->setAccessibleDescription(QStringLiteral(
        "Показать гороскопы для введённой даты; то же делает клавиша Enter в поле даты"));
    Image2->setAccessibleDescription(QStringLiteral("Закрыть программу"));
    Label4->setAccessibleDescription(QStringLiteral("Открыть страницу программы в браузере"));
}

void Form1::setUpFocus()
{
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    // None of the fields takes the focus by itself: the window holds it until the user clicks
    // a field or presses Tab, which leads to the day field. The window takes no focus from a
    // click, so clicking a picture leaves the focus in the field it was in.
    setFocusPolicy(Qt::NoFocus);
    setFocus();
}

void Form1::connectHandlers()
{
    connect(Edit1, &QLineEdit::textChanged, this, &Form1::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &Form1::Edit2Change);
    connect(Image1, &ClickableLabel::clicked, this, guarded(this, &Form1::Image1Click));
    // The pictures take no focus, so that Tab keeps to the three fields; Enter in a field asks
    // for the readings instead, and the keyboard alone can do everything the mouse can.
    for (QLineEdit* field : { Edit1, Edit2, Edit3 })
        connect(field, &QLineEdit::returnPressed, this, guarded(this, &Form1::Image1Click));
    connect(Image2, &ClickableLabel::clicked, this, &Form1::Image2Click);
    connect(Label4, &ClickableLabel::clicked, this, &Form1::Label4Click);
}

Form1::~Form1() = default;

std::string Form1::day() const
{
    return toWindows1251(Edit1->text());
}

std::string Form1::month() const
{
    return toWindows1251(Edit2->text());
}

std::string Form1::year() const
{
    return toWindows1251(Edit3->text());
}

void Form1::showMessage(std::string_view text)
{
    MessageBox(this, fromWindows1251(text));
}

void Form1::closeMainWindow()
{
    close();
}

void Form1::showEvent(QShowEvent* event)
{
    m_surface->showing();
    QWidget::showEvent(event);
    // Once, when the window first shows; queued, so that it runs with the window on screen,
    // whether or not a window manager ever makes it the focused window.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, guarded(this, &Form1::FormActivate));
    }
}

void Form1::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_surface->paint(painter, event->rect());
}

void Form1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
    emit closed();
}

// A field reached by Tab has its text selected, so that typing replaces it. The field does that
// itself when the window is active; on a display without a window manager the window never is,
// and the field gets no focus-in to act on, so the selection is made here for either case.
bool Form1::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    if (auto* field = qobject_cast<QLineEdit*>(focusWidget()); moved && field)
        field->selectAll();
    return moved;
}

void Form1::Edit1Change()
{
    moveOnWhenComplete(Edit1, Edit2);
}

void Form1::Edit2Change()
{
    moveOnWhenComplete(Edit2, Edit3);
}

void Form1::Image1Click()
{
    // The results window draws from the title's colour sequence: the title must have caught up.
    m_surface->wake();
    HoroscopeRequest(findFile(kDataFileName), *this, *m_results, *this);
    // Without a window manager nothing hands the keyboard back once the results window or a
    // message box has closed; with one, this changes nothing.
    if (Tag == 0)
        activateWindow();
}

void Form1::Image2Click()
{
    close();
}

// Whether a browser opens is the desktop's business; the program says nothing either way.
void Form1::Label4Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(ZODRA_SITE_URL)));
}

void Form1::FormClose()
{
    Tag = 1;
    m_surface->stopTurning();
}

void Form1::FormActivate()
{
    // The program cannot work without its picture: when it is in neither place the program
    // looks, the message box says so, and the window that needed it closes.
    if (!fileExists(findFile(kPictureFile))) {
        showMessage(missingFileMessage(kPictureFile));
        close();
        return;
    }
    // Closed before it was first activated: there is no wheel to turn.
    m_surface->begin(findFile(kPictureFile), Tag == 0);
}

} // namespace zodra
