#include "common/codepage.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace zodra {

namespace {

constexpr auto kCodePage = "windows-1251";

// Windows-1251 is single-byte, so a converter carries no state from one call to the next and
// one instance serves the whole (single-threaded) program.
QStringEncoder& encoder()
{
    static QStringEncoder instance(kCodePage, QStringConverter::Flag::Stateless);
    return instance;
}

std::optional<std::string> encode(const QString& text)
{
    QStringEncoder& converter = encoder();
    converter.resetState();
    const QByteArray bytes = converter(text);
    if (converter.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace

QString fromWindows1251(std::string_view bytes)
{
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
