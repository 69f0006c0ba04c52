// SPDX-License-Identifier: GPL-3.0-or-later
// How the program reads pictures: its own, built in, and the three beside it.

#include "common/picture_file.h"
#include "engine/program_files.h"
#include "support/fixtures.h"
#include "support/windows_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace zodra {
namespace {

// Whether an image plugin of Qt's is loaded into this process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The pictures are bitmaps, but a picture of another format under their name is read all the
// same, by its contents.
TEST(PictureFile, ReadsABitmapAndAPictureOfAnotherFormatUnderABitmapsName)
{
    const testing::TempDir folder;
    const QImage expected = testing::WindowsTest::smallPicture();
    for (const char* format : { "BMP", "PNG" }) {
        const auto file = folder / (std::string(format) + ".bmp");
        ASSERT_TRUE(expected.save(QString::fromStdString(file.string()), format));
        EXPECT_EQ(
            loadPicture(openRegularFile(file)).convertToFormat(QImage::Format_RGB32), expected)
            << format;
    }
}

// Loading an image plugin takes milliseconds, and the start needs none: the main window's
// pictures are PNG and bitmap files, which Qt reads itself.
class StartWithoutPlugins : public testing::WindowsTest {
protected:
    void SetUp() override
    {
        m_loadedBefore = imagePluginLoaded();
        testing::WindowsTest::SetUp();
    }
    // The shipped wheel, copied: writing a picture with Qt would itself load the plugins.
    void writePictures() override
    {
        for (const char* name : { "krug.bmp", "koto.bmp", "kotz.bmp" })
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZODRA_WHEEL), QString::fromLatin1(name)));
    }
    bool m_loadedBefore = false;
};

TEST_F(StartWithoutPlugins, TheMainWindowShowsWithoutLoadingAnImagePlugin)
{
    if (m_loadedBefore)
        GTEST_SKIP() << "an earlier test in this process loaded an image plugin";
    QTest::qWait(200); // the first frames of the wheel, from krug.bmp
    EXPECT_FALSE(imagePluginLoaded());
}

} // namespace
} // namespace zodra
