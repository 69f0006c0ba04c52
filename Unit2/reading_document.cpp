// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/reading_document.h"

#include "common/codepage.h"
#include "common/fixed_window.h"
#include "engine/horoscope_systems.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace zodra {

namespace {

// Sizes on paper, in points.
constexpr qreal kDatePoints = 16;
constexpr qreal kTitlePoints = 14;
constexpr qreal kReadingPoints = 11;
// Room above each system's title, in the layout's units (pixels at 96 dpi).
constexpr qreal kSpaceAboveTitle = 16;

QString dateLine(const ReadingDocument& reading)
{
    return QStringLiteral("Дата рождения: ") + reading.date;
}

QString titleOf(HoroscopeSystem system)
{
    return fromWindows1251(systemTitle(system));
}

// The windows' font, at a size for paper.
QTextCharFormat textFormat(qreal points, bool bold)
{
    QFont font = windowFont(11);
    font.setPointSizeF(points);
    font.setBold(bold);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

// The date, then each system's title over its pane's lines, one paragraph a line.
void layOut(const ReadingDocument& reading, QTextCursor& cursor)
{
    cursor.setCharFormat(textFormat(kDatePoints, true));
    cursor.insertText(dateLine(reading));
    QTextBlockFormat titleBlock;
    titleBlock.setTopMargin(kSpaceAboveTitle);
    const QTextCharFormat title = textFormat(kTitlePoints, true);
    const QTextCharFormat line = textFormat(kReadingPoints, false);
    for (HoroscopeSystem system : kSystems) {
        cursor.insertBlock(titleBlock, title);
        cursor.insertText(titleOf(system));
        for (const QString& text : reading.panes[indexOf(system)].split(u'\n')) {
            cursor.insertBlock(QTextBlockFormat(), line);
            cursor.insertText(text);
        }
    }
}

} // namespace

QString plainText(const ReadingDocument& reading)
{
    QString text = dateLine(reading) + u'\n';
    for (HoroscopeSystem system : kSystems)
        text += u'\n' + titleOf(system) + u'\n' + reading.panes[indexOf(system)] + u'\n';
    return text;
}

bool drawReading(const ReadingDocument& reading, QPagedPaintDevice& device)
{
    QTextDocument document;
    // Laid out for the device itself, so that each line breaks where it will on paper.
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    const QSizeF page(device.width(), device.height());
    document.setPageSize(page);
    QTextCursor cursor(&document);
    layOut(reading, cursor);

    // The layout moves a line that would cross a page's end to the next page as a whole, so
    // every line lies on one page, the one its middle is on. Each line is drawn there alone:
    // drawing a page-high strip of the document with a clip would also write the lines just
    // outside it, clipped off the paper but still in the PDF's text, which is copied and
    // searched.
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setPen(Qt::black);
    int pageShown = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = layout->position();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const int onPage = int((origin.y() + line.y() + line.height() / 2) / page.height());
            for (; pageShown < onPage; ++pageShown) {
                if (!device.newPage())
                    return false;
            }
            line.draw(&painter, origin - QPointF(0, onPage * page.height()));
        }
    }
    return painter.end();
}

} // namespace zodra
