// Writes the app's generated assets: the companion's sprite strips, the exercise strips, the
// tray icons, the chime, and a Qt resource list of them. The output is the same bytes on every run.
#include "animations.h"
#include "app_icon.h"
#include "chime.h"
#include "exercises.h"
#include "tray_icons.h"

#include "core/assets/exercise_strips.h"
#include "core/assets/sprite_assets.h"
#include "core/assets/tray_assets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

using namespace kibu;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Frames side by side, each at the table's frame size.
QImage strip(const char* name, const art::Frames& frames, int frameCount, int frameWidth,
             int frameHeight) {
    if (int(frames.size()) != frameCount) {
        std::fprintf(stderr, "%s: %d frames drawn, %d listed\n", name, int(frames.size()),
                     frameCount);
        std::exit(1);
    }
    QImage out(frameWidth * frameCount, frameHeight, QImage::Format_ARGB32);
    out.fill(0);
    // A fixed resolution (96 dpi): otherwise Qt writes the current screen's, and the bytes
    // would depend on the machine that builds them.
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int k = 0; k < frameCount; ++k)
        p.drawImage(k * frameWidth, 0, frames[k].render(art::kSpriteScale, frameWidth, frameHeight));
    p.end();
    return out;
}

// The strip of one animation.
QImage strip(const SpriteInfo& info) {
    const art::Stage stage{info.frameWidth / art::kSpriteScale,
                           info.frameHeight / art::kSpriteScale};
    art::Frames frames = art::drawAnimation(info.value, stage);
    // The companion is shown on both palettes' backdrops: a rim keeps its outline visible on
    // the dark ones.
    for (art::Canvas& frame : frames)
        frame.rim();
    return strip(info.name, frames, info.frames, info.frameWidth, info.frameHeight);
}

QImage strip(const ExerciseStripInfo& info) {
    const art::Stage stage{info.frameWidth / art::kSpriteScale,
                           info.frameHeight / art::kSpriteScale};
    return strip(info.id, art::drawExercise(info.id, stage), info.frames, info.frameWidth,
                 info.frameHeight);
}

} // namespace

// Needs no application object: it only paints into images and writes files, so it runs in
// builds without a display.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kibu-asset-gen OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* sub :
         {"assets/sprites", "assets/tray", "assets/sounds", "assets/exercises/frames"})
        if (!out.mkpath(QLatin1String(sub)))
            return 1;

    QStringList files;
    for (const SpriteInfo& info : kSpriteAnimations) {
        const QString rel = spriteAsset(info.value);
        if (!writeFile(out.filePath(rel), png(strip(info))))
            return 1;
        files << rel;
    }
    for (const ExerciseStripInfo& info : kExerciseStrips) {
        const QString rel = exerciseStripAsset(info);
        if (!writeFile(out.filePath(rel), png(strip(info))))
            return 1;
        files << rel;
    }
    for (const TrayInfo& info : kTrayAnimations)
        for (int n = 0; n < info.frames; ++n) {
            std::vector<QImage> sizes;
            for (int size : kTrayIconSizes)
                sizes.push_back(art::drawTrayIcon(info.value, n, size));
            const QString rel = trayFrame(info.value, n);
            if (!writeFile(out.filePath(rel), art::icoFile(sizes)))
                return 1;
            files << rel;
        }
    // The application icon for the desktop's menus, installed into the hicolor theme; not a
    // resource.
    for (int size : art::kAppIconSizes) {
        const QString dir = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(dir) ||
            !writeFile(out.filePath(dir + QStringLiteral("/app.kibu.Kibu.png")),
                       png(art::drawAppIcon(size))))
            return 1;
    }
    const QString chime = QStringLiteral("assets/sounds/chime.wav");
    if (!writeFile(out.filePath(chime), art::chimeWav()))
        return 1;
    files << chime;

    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const QString& f : files)
        qrc += "  <file>" + f.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    return writeFile(out.filePath(QStringLiteral("kibu_assets.qrc")), qrc) ? 0 : 1;
}
