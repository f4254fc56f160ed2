/*
 * Checks the generated art and sound as they are embedded in the program's resources. The tables
 * of sprites, exercise strips and tray icons say which files must exist and how large they are,
 * and the tests load them by resource path and look at the pixels or bytes. The last test runs the
 * generator again and compares its output with the embedded files, using the same tables, so a new
 * table entry is covered without a change here.
 */
#include "core/assets/exercise_strips.h"
#include "core/assets/sprite_assets.h"
#include "core/assets/tray_assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>

namespace kibu {
namespace {

// Stops at the first pixel that is not fully transparent. An image without pixels, such as one
// that failed to load, counts as blank.
bool isBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

TEST(GeneratedAssetsTest, EveryStripHasTheListedSizeAndDrawsEveryFrame) {
    for (const SpriteInfo& info : kSpriteAnimations) {
        SCOPED_TRACE(info.name);
        const QImage strip(QStringLiteral(":/") + spriteAsset(info.value));
        ASSERT_FALSE(strip.isNull());
        // Frames stand side by side in one row, so the width is the frame count times the frame
        // width; the cuts below rely on this.
        EXPECT_EQ(strip.size(), QSize(info.frames * info.frameWidth, info.frameHeight));
        EXPECT_TRUE(strip.hasAlphaChannel());
        EXPECT_EQ(qAlpha(strip.pixel(0, 0)), 0) << "the background is transparent";
        // Starts as a null image, which differs from a real frame, so frame 0 is counted and
        // distinct is at least 1.
        QImage previous;
        int distinct = 0;
        for (int k = 0; k < info.frames; ++k) {
            const QImage frame = strip.copy(k * info.frameWidth, 0, info.frameWidth,
                                            info.frameHeight);
            EXPECT_FALSE(isBlank(frame)) << "frame " << k;
            // Counts changes between neighbours, not unique pictures: A, B, A gives 3, while A, A,
            // A gives 1 and fails for an animation of several frames.
            distinct += frame != previous ? 1 : 0;
            previous = frame;
        }
        // An animation that moves must change from frame to frame somewhere.
        EXPECT_GE(distinct, info.frames > 1 ? 2 : 1);
    }
}

TEST(GeneratedAssetsTest, EveryExerciseHasAMovingStripOfItsListedSize) {
    for (const ExerciseStripInfo& info : kExerciseStrips) {
        SCOPED_TRACE(info.id);
        const QImage strip(QStringLiteral(":/") + exerciseStripAsset(info));
        ASSERT_FALSE(strip.isNull());
        EXPECT_GE(info.frames, 6);
        EXPECT_EQ(strip.size(), QSize(info.frames * info.frameWidth, info.frameHeight));
        EXPECT_EQ(qAlpha(strip.pixel(0, 0)), 0) << "the background is transparent";
        std::vector<QImage> frames;
        for (int k = 0; k < info.frames; ++k) {
            frames.push_back(strip.copy(k * info.frameWidth, 0, info.frameWidth, info.frameHeight));
            EXPECT_FALSE(isBlank(frames.back())) << "frame " << k;
        }
        // A demonstration moves: at least half the frames differ from the one before.
        int changes = 0;
        // Starts at 1 because frame 0 has none before it: six frames make five pairs.
        for (int k = 1; k < info.frames; ++k)
            changes += frames[k] != frames[k - 1] ? 1 : 0;
        // Integer division: 6 frames need 3 changes, and so do 7.
        EXPECT_GE(changes, info.frames / 2);
    }
}

// Each icon file's images by their width.
std::map<int, QImage> iconImages(TrayAnimation animation, int n) {
    // Keyed by width, so a second image of the same width would replace the first. An image that
    // cannot be read is left out, and the caller then reports its size as missing.
    std::map<int, QImage> out;
    QImageReader reader(QStringLiteral(":/") + trayFrame(animation, n));
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage image = reader.read();
        // One common format matters for the comparisons later: QImage treats images of different
        // formats as unequal even where they look the same.
        if (!image.isNull())
            out[image.width()] = image.convertToFormat(QImage::Format_ARGB32);
    }
    return out;
}

TEST(GeneratedAssetsTest, TrayIconsHoldEverySizeAndDifferWhereTheyShould) {
    // Keyed by resource path, so the comparisons after the loop can pick frames by file name.
    std::map<QString, std::map<int, QImage>> icons;
    for (const TrayInfo& info : kTrayAnimations)
        for (int n = 0; n < info.frames; ++n) {
            const QString path = trayFrame(info.value, n);
            SCOPED_TRACE(path.toStdString());
            auto images = iconImages(info.value, n);
            for (int size : kTrayIconSizes) {
                // Checked before the lookups below, because operator[] on a map would quietly add
                // a null image for a missing size.
                ASSERT_TRUE(images.count(size)) << size << " px missing";
                EXPECT_EQ(images[size].height(), size);
            }
            for (int size : {16, 32}) {
                EXPECT_FALSE(isBlank(images[size])) << size << " px";
                EXPECT_EQ(qAlpha(images[size].pixel(0, 0)), 0) << "corners stay clear";
            }
            icons[path] = images;
        }
    // Compares two icons at 16 and at 32 px. The names passed in must match the paths trayFrame
    // returns, since those are the keys.
    auto differ = [&](const char* a, const char* b) {
        for (int size : {16, 32})
            EXPECT_NE(icons[QLatin1String(a)][size], icons[QLatin1String(b)][size])
                << a << " vs " << b << " at " << size << " px";
    };
    // First the two frames within an animation must differ, or it would appear to stand still;
    // then the states must differ from one another, so the tray tells them apart.
    differ("assets/tray/typing_1.ico", "assets/tray/typing_2.ico");
    differ("assets/tray/stretch_1.ico", "assets/tray/stretch_2.ico");
    differ("assets/tray/sleeping_1.ico", "assets/tray/sleeping_2.ico");
    differ("assets/tray/base_1.ico", "assets/tray/typing_1.ico");
    differ("assets/tray/base_1.ico", "assets/tray/stretch_1.ico");
    differ("assets/tray/base_1.ico", "assets/tray/sleeping_1.ico");
    differ("assets/tray/typing_1.ico", "assets/tray/stretch_1.ico");
    differ("assets/tray/stretch_1.ico", "assets/tray/sleeping_1.ico");
}

TEST(GeneratedAssetsTest, ChimeIsAShortSoftWav) {
    QFile file(QStringLiteral(":/assets/sounds/chime.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The plain WAV header takes 44 bytes. The fixed offsets read below stay in bounds only if the
    // file is longer than that, hence the assert.
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    // Multi-byte fields in a WAV file are little-endian, so they are converted explicitly and read
    // the same on any host.
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(34), 16); // bits per sample
    const quint32 rate = u32(24), bytes = u32(40);
    // The data size at offset 40 plus the header must make up the whole file, so nothing follows
    // the samples.
    EXPECT_EQ(qsizetype(bytes) + 44, wav.size());
    // Bytes divided by bytes per second: 2 per sample, times the rate, times the channels at
    // offset 22. For example, 44100 bytes at 22050 Hz in mono last 1 second.
    const double seconds = double(bytes) / (2.0 * rate * u16(22));
    EXPECT_GT(seconds, 0.5);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    // Steps through the 16-bit samples of all channels. Widening to int before abs keeps -32768
    // from overflowing.
    for (int at = 44; at + 1 < wav.size(); at += 2)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + at))));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 24000) << "soft, never at full scale";
    EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(wav.constData() + wav.size() - 2))), 64)
        << "ends in silence, without a click";
}

TEST(GeneratedAssetsTest, GeneratorWritesTheEmbeddedBytesAgain) {
    // Art is source: a second run, here under another environment than the build's, must give
    // the very bytes the build embedded.
    // The generator sits at the top of the build tree, one level above the test programs.
    const QString program = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../kibu_asset_gen"));
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(program, {out.path()});
    // Also false if the program could not be started, so the exit code is read only after a
    // finished run.
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    QStringList paths{QStringLiteral("assets/sounds/chime.wav")};
    for (const SpriteInfo& info : kSpriteAnimations)
        paths << spriteAsset(info.value);
    for (const ExerciseStripInfo& info : kExerciseStrips)
        paths << exerciseStripAsset(info);
    for (const TrayInfo& info : kTrayAnimations)
        for (int n = 0; n < info.frames; ++n)
            paths << trayFrame(info.value, n);
    for (const QString& path : paths) {
        // The same relative path names the resource and the file under the output directory, so
        // the generator must keep the resource layout.
        QFile embedded(QStringLiteral(":/") + path), again(QDir(out.path()).filePath(path));
        ASSERT_TRUE(embedded.open(QIODevice::ReadOnly)) << path.toStdString();
        ASSERT_TRUE(again.open(QIODevice::ReadOnly)) << path.toStdString();
        // Comparing inside EXPECT_TRUE makes a mismatch print the path rather than two whole
        // files.
        EXPECT_TRUE(embedded.readAll() == again.readAll()) << path.toStdString();
    }
}

} // namespace
} // namespace kibu
