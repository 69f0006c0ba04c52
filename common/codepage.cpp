// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace zodra {

namespace {

constexpr auto kCodePage = "windows-1251";

// A fresh encoder each time: once an encoder has met a character it lacks, it keeps reporting
// the error, whatever comes next. Encoding is rare (typed fields, the packer), so that is cheap.
std::optional<std::string> encode(const QString& text)
{
    QStringEncoder converter(kCodePage);
    const QByteArray bytes = converter(text);
    if (converter.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace

QString fromWindows1251(std::string_view bytes)
{
    // Windows-1251 is single-byte, so decoding carries no state from one line to the next and
    // one decoder serves the whole (single-threaded) program.
    static QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toWindows1251(const QString& text)
{
    if (auto exact = encode(text))
        return *std::move(exact);
    std::string bytes;
    for (const char32_t code : text.toUcs4()) {
        const auto one = encode(QString::fromUcs4(&code, 1));
        bytes += one ? *one : std::string("?");
    }
    return bytes;
}

std::optional<std::string> toWindows1251Exactly(const QString& text)
{
    return encode(text);
}

} // namespace zodra
