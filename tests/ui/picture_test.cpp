/*
 * Checks how a TImage keeps and saves its picture. The fixture builds an Application whose boxes
 * go to a RecordingModal and a TImage on that Application. Each test draws on the image's Canvas,
 * then either saves it directly with SaveCanvasAsPng or through SavePictureCommand, which takes
 * the path the modal was told to answer and reports a failure as a recorded "error:" line. Files
 * land in a per-test QTemporaryDir and are read back as a QImage or as raw bytes.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/qt/image.h"
#include "platform/qt/picture_file.h"
#include "tests/support/recording_modal.h"
#include "tests/support/file_size_limit.h"

namespace curvefit {
namespace {

using test::RecordingModal;

class PictureTest : public ::testing::Test {
protected:
    // Fields are built in declaration order, so Modal exists before App takes it and App before
    // Image; reordering the fields would hand unbuilt objects to these constructors.
    PictureTest() : App("curvefit", Modal), Image(App, nullptr) {}

    std::string PathIn(const char* name) const {
        return Scratch.filePath(QString::fromUtf8(name)).toStdString();
    }

    // A file that cannot be opened gives a fixed marker instead of empty bytes, so it can never
    // compare equal to real contents.
    static QByteArray ReadAll(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    RecordingModal Modal;
    Application App;
    TImage Image;
    QTemporaryDir Scratch;
};

TEST_F(PictureTest, ShowsNothingUntilTheCanvasIsUsed) {
    EXPECT_FALSE(Image.HasPicture());
    EXPECT_EQ(Image.Bitmap().Width(), 359);
    EXPECT_EQ(Image.Bitmap().Height(), 334);
    // Only asking for the canvas, with nothing drawn, already makes HasPicture true.
    Image.Canvas();
    EXPECT_TRUE(Image.HasPicture());
}

TEST_F(PictureTest, PngHoldsTheCanvasPixels) {
    Canvas& canvas = Image.Canvas();
    canvas.SetPenColor(clBlue);
    canvas.MoveTo(10, 20);
    canvas.LineTo(100, 20);
    const std::string path = PathIn("line.png");
    ASSERT_EQ(SaveCanvasAsPng(canvas, path), std::nullopt);

    QImage saved(QString::fromStdString(path));
    ASSERT_EQ(saved.size(), QSize(359, 334));
    EXPECT_EQ(saved.pixel(10, 20), qRgb(0, 0, 255));
    EXPECT_EQ(saved.pixel(99, 20), qRgb(0, 0, 255));
    EXPECT_EQ(saved.pixel(100, 20), qRgb(255, 255, 255));  // end pixel unpainted
    EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PictureTest, SaveAsWritesTheChosenFile) {
    Image.Canvas().LineTo(50, 50);
    const std::string path = PathIn("chosen.png");
    Modal.Answer(path);
    Image.SavePictureCommand();
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(Modal.Filters, std::vector<std::string>{kPictureFileFilter});
    // No pen colour is set, so the line is black; it starts at the pen's first position (0, 0),
    // which is why that corner pixel is black.
    EXPECT_EQ(QImage(QString::fromStdString(path)).pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(PictureTest, SaveAsCancelledWritesNothing) {
    Modal.Answer(std::nullopt);
    Image.SavePictureCommand();
    EXPECT_TRUE(Modal.Shown.empty());
    // An answer of nullopt is the Cancel; an empty folder shows that nothing was made, not even a
    // temporary file.
    EXPECT_TRUE(QDir(Scratch.path()).isEmpty());
}

TEST_F(PictureTest, UnwritableFileShowsCannotCreateWithTheReason) {
    const std::string path = PathIn("no-such-folder/picture.png");
    Modal.Answer(path);
    Image.SavePictureCommand();
    EXPECT_EQ(Modal.Shown, std::vector<std::string>{"error: Cannot create file " + path +
                                                    ": No such file or directory."});
}

// A disk that fills up while the PNG is written: the old picture stays as it
// was, no temporary file is left beside it, and the box says why.
TEST_F(PictureTest, AFailedWriteKeepsTheOldFile) {
    Image.Canvas().LineTo(50, 50);
    const std::string path = PathIn("old.png");
    Modal.Answer(path);
    Image.SavePictureCommand();
    const QByteArray old = ReadAll(path);
    ASSERT_GT(old.size(), 100);

    Image.Canvas().LineTo(300, 10);
    Modal.Answer(path);
    {
        // The earlier check that old.png is over 100 bytes is what makes this 100-byte limit fail
        // the second write.
        const testing::ScopedFileSizeLimit limit(100);
        Image.SavePictureCommand();
    }
    EXPECT_EQ(Modal.Shown, std::vector<std::string>{"error: Cannot create file " + path +
                                                    ": File too large."});
    EXPECT_EQ(ReadAll(path), old);
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would show up
    // beside old.png.
    EXPECT_EQ(QDir(Scratch.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(',')
                  .toStdString(),
              "old.png");
}

TEST_F(PictureTest, CanvasImageIsOpaque) {
    const QImage image = CanvasImage(Image.Canvas());
    // RGB32 has no alpha channel, so every pixel reads back fully opaque.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 255);
}

}  // namespace
}  // namespace curvefit
