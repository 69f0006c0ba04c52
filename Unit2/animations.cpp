#include "Unit2/animations.h"

#include "common/application.h"
#include "common/message_box.h"
#include "common/picture_file.h"
#include "common/title_font.h"
#include "engine/data_file.h"

#include <QTimer>
#include <QWidget>
#include <array>
#include <string_view>

namespace zodra {

namespace {

struct Title {
    std::u16string_view text;
    QPoint staticPosition;
    // Where the flicker puts the first letter and the step to the next; the Chinese title's
    // last letter and the Floral title's first stand apart from the rest.
    int flickerX;
    int step;
    int lastLetterX;
    int firstLetterX;
};

constexpr std::array<Title, 5> kTitles { {
    { u"Европейский", { 10, 140 }, 10, 15, -1, -1 },
    { u"Китайский", { 210, 5 }, 210, 15, 335, -1 },
    { u"Славянский", { 410, 140 }, 410, 15, -1, -1 },
    { u"Цветочный", { 610, 5 }, 610, 15, -1, 605 },
    { u"Нумерология", { 330, 490 }, 330, 15, -1, -1 },
} };

// The flicker's letter positions: a title's letters 15 pixels apart, except where the table
// says otherwise (the Floral title's first letter stands at 605, then 625, 640 ...).
int letterX(const Title& title, std::size_t letter)
{
    if (letter == 0 && title.firstLetterX >= 0)
        return title.firstLetterX;
    if (letter + 1 == title.text.size() && title.lastLetterX >= 0)
        return title.lastLetterX;
    return title.flickerX + title.step * static_cast<int>(letter);
}

constexpr int kStaticHeight = 20;
constexpr int kStaticWidth = 10;
constexpr int kFlickerHeight = 21;
constexpr int kFlickerWidth = 11;
constexpr int kWeight = 550;
const QColor kTitleColor(100, 100, 200);

// The flicker blanks each title from where its first letter goes, so the Floral one from 605.
constexpr std::array<QPoint, 5> kBlankingPositions { {
    { 10, 140 },
    { 210, 5 },
    { 410, 140 },
    { 605, 5 },
    { 330, 490 },
} };
constexpr int kBlankingLength = 22;

constexpr int colorsPerPass()
{
    int colors = 0;
    for (const Title& title : kTitles)
        colors += static_cast<int>(title.text.size()) - 1;
    return colors;
}

QString toQString(std::u16string_view text)
{
    return QString(
        reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

constexpr auto kOpenFile = "koto.bmp";
constexpr auto kShutFile = "kotz.bmp";
// Shut, open, shut, open: the blink rests on the open picture.
constexpr std::array<const char*, 4> kBlinkFiles { kShutFile, kOpenFile, kShutFile, kOpenFile };

} // namespace

void drawResultsTitles(DrawingLayer& layer)
{
    DrawingLayer::TextBurst burst(layer, TitleFont(kStaticHeight, kStaticWidth, kWeight));
    for (const Title& title : kTitles)
        burst.draw(title.staticPosition, toQString(title.text), kTitleColor);
}

ResultsFlicker::ResultsFlicker(DrawingLayer& layer, RandomGenerator& random)
    : m_layer(layer)
    , m_random(random)
{
}

void ResultsFlicker::tick()
{
    DrawingLayer::TextBurst burst(m_layer, TitleFont(kFlickerHeight, kFlickerWidth, kWeight));
    const QString blank(kBlankingLength, u' ');
    for (const QPoint& position : kBlankingPositions)
        burst.draw(position, blank, Qt::black);

    // The last pass starts in the colour drawn last in the pass before it.
    m_random.skipColors((kPasses - 1) * colorsPerPass() - 1);
    QColor color = m_random.nextColor();
    for (const Title& title : kTitles) {
        for (std::size_t letter = 0; letter < title.text.size(); ++letter) {
            const QPoint position(letterX(title, letter), title.staticPosition.y());
            burst.draw(position, QString(QChar(title.text[letter])), color);
            if (letter + 1 < title.text.size())
                color = m_random.nextColor();
        }
    }
}

PictureBlink::PictureBlink(QWidget* window)
    : QObject(window)
    , m_window(window)
{
}

void PictureBlink::tick()
{
    if (reportMissing(kOpenFile) || reportMissing(kShutFile))
        return;
    ++m_run;
    step(0);
}

bool PictureBlink::reportMissing(const char* file)
{
    if (fileExists(file))
        return false;
    m_messageOpen = true;
    MessageBox(QStringLiteral("Файл %1 не найден!").arg(QString::fromLatin1(file)));
    m_messageOpen = false;
    m_window->close();
    return true;
}

void PictureBlink::step(int index)
{
    // A window closed meanwhile shows nothing more of this blink.
    if (!m_window->isVisible())
        return;
    const QString file = QString::fromLatin1(kBlinkFiles[index]);
    QImage picture;
    try {
        picture = loadPicture(file);
    } catch (...) {
        // The error box counts as the blink's message: the timers rest until it is answered.
        m_messageOpen = true;
        reportException(std::current_exception());
        m_messageOpen = false;
        return;
    }
    emit pictureLoaded(file, picture);
    if (index + 1 < static_cast<int>(kBlinkFiles.size())) {
        const int run = m_run;
        QTimer::singleShot(kStepInterval, this, [this, run, index] {
            if (run == m_run)
                runGuarded([this, index] { step(index + 1); });
        });
    }
}

} // namespace zodra
