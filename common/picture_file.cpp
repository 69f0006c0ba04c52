// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <stdexcept>
#include <unistd.h>

namespace zodra {

namespace {

// Qt's reader takes a bitmap whose pixel rows end early and leaves the missing rows as they
// happened to be in memory. A file shorter than its header promises is damaged, so it is
// refused like any other unreadable picture. Compressed bitmaps have no fixed length.
bool isTruncatedBitmap(QImageReader& reader, QFile& file)
{
    if (reader.format() != "bmp")
        return false;
    // The reader has read from the file already and goes on from where it stands.
    const qint64 readerAt = file.pos();
    file.seek(0);
    const QByteArray header = file.read(34);
    file.seek(readerAt);
    if (header.size() < 34)
        return true;
    const auto at32
        = [&header](int offset) { return qFromLittleEndian<qint32>(header.constData() + offset); };
    const auto at16
        = [&header](int offset) { return qFromLittleEndian<quint16>(header.constData() + offset); };
    const qint64 pixelsOffset = at32(10);
    const qint64 width = at32(18);
    const qint64 height = at32(22);
    const qint64 bitsPerPixel = at16(28);
    const qint32 compression = at32(30);
    constexpr qint32 kInfoHeaderSize = 40; // older, smaller headers lay out their fields apart
    if (at32(14) < kInfoHeaderSize)
        return false;
    constexpr qint32 kUncompressed = 0;
    constexpr qint32 kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields)
        return false;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return file.size() < pixelsOffset + rowBytes * (height < 0 ? -height : height);
}

// Owns a file descriptor that a QFile only borrows: whatever happens, it is closed once.
struct ClosedAtTheEnd {
    explicit ClosedAtTheEnd(int open)
        : descriptor(open)
    {
    }
    ClosedAtTheEnd(const ClosedAtTheEnd&) = delete;
    ClosedAtTheEnd& operator=(const ClosedAtTheEnd&) = delete;
    ~ClosedAtTheEnd() { ::close(descriptor); }
    int descriptor;
};

} // namespace

QImage loadPicture(int descriptor)
{
    if (descriptor < 0)
        throw std::runtime_error("Bitmap image is not valid.");
    const ClosedAtTheEnd closer(descriptor);
    QFile device;
    if (!device.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw std::runtime_error("Bitmap image is not valid.");
    // The pictures are bitmaps, read as such without asking every image plugin first (see
    // builtInPicture()); a picture in another format is still recognised by its contents.
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        reader.setFormat(QByteArray());
        reader.setAutoDetectImageFormat(true);
        reader.setDevice(&device);
    }
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
        throw std::runtime_error("Bitmap image is too large.");
    if (isTruncatedBitmap(reader, device))
        throw std::runtime_error("Bitmap image is not valid.");
    QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error("Bitmap image is not valid.");
    return picture;
}

QPixmap builtInPicture(const QString& resource)
{
    // Given the format and told not to look further, the reader goes straight to the reader of
    // that format. Otherwise it would load every image plugin first, to ask whether one knows
    // the contents better: some 4 ms before the main window could show.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace zodra
