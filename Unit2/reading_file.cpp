// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit2/reading_file.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace zodra {

namespace {

constexpr QMarginsF kPageMargins { 20, 20, 20, 20 }; // millimetres

// Each gives why it failed, or an empty text.

QString writeBytes(QSaveFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() ? QString() : file.errorString();
}

// Made whole in memory first: Qt's PNG writer, stopped by a full disk halfway, leaves a block of
// its own behind.
QString writePicture(QSaveFile& file, const QImage& window)
{
    QByteArray png;
    QBuffer buffer(&png);
    window.save(&buffer, "PNG");
    return writeBytes(file, png);
}

QString writePdf(QSaveFile& file, const ReadingDocument& reading)
{
    QPdfWriter pdf(&file);
    pdf.setTitle(QStringLiteral("Гороскоп ") + reading.date);
    pdf.setCreator(QStringLiteral("Zodra"));
    pdf.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins, QPageLayout::Millimeter));
    return drawReading(reading, pdf) ? QString() : file.errorString();
}

QString write(
    QSaveFile& file, SavedFormat format, const ReadingDocument& reading, const QImage& window)
{
    switch (format) {
    case SavedFormat::Pdf:
        return writePdf(file, reading);
    case SavedFormat::Png:
        return writePicture(file, window);
    case SavedFormat::Text:
        break;
    }
    return writeBytes(file, plainText(reading).toUtf8());
}

} // namespace

QString writeReading(const QString& fileName, SavedFormat format, const ReadingDocument& reading,
    const QImage& window)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString failure = write(file, format, reading, window);
    // What is still buffered goes out here, where a full disk shows: commit() does not look at
    // how its own last write went, and would put the cut-off file in the earlier one's place.
    if (failure.isEmpty() && !file.flush())
        failure = file.errorString();
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return failure;
    }
    return file.commit() ? QString() : file.errorString();
}

} // namespace zodra
