/*
 * Paints the frames of the tray icon at a requested square size and packs finished images into the
 * bytes of an ICO file. Shapes are computed as proportions of the side with minimum pixel sizes,
 * so that small icons keep their features. drawTrayIcon() chooses the parts for an animation and
 * draws them back to front on one canvas, where the order decides what covers what. icoFile() is
 * independent of the drawing and takes one image per size.
 */
#include "tray_icons.h"

#include "pixel_canvas.h"

#include <QBuffer>
#include <QtEndian>

#include <cmath>

namespace kibu::art {
namespace {

// A proportion of the icon's side, rounded to a whole pixel.
int part(int size, double fraction) { return int(std::lround(size * fraction)); }

// The face under an amber hood: the hood disc fills the box (x, y, d, d).
void drawHoodedFace(Canvas& c, int x, int y, int d, TrayAnimation animation, int frame) {
    Canvas layer(c.width(), c.height());
    layer.ellipse(x, y, d, d, 'a');
    const int ring = std::max(2, part(d, 0.14));
    // The face sits slightly low, leaving a thicker hood above. For d = 14 the ring is 2 and the
    // face starts at (2, 3) inside the hood, 10 wide and 9 high.
    const int fx = x + ring, fy = y + ring + std::max(1, d / 14), fw = d - 2 * ring;
    const int fh = d - ring - (fy - y) + std::max(0, d / 14) - 1;
    layer.ellipse(fx, fy, fw, fh, 's');
    // The hair fills the top of the face under the hood.
    const int hairRows = std::max(2, part(d, 0.2));
    // Only skin pixels are recoloured, so the hair follows the curve of the face and leaves the
    // hood alone.
    for (int j = 0; j < hairRows; ++j)
        for (int i = 0; i < fw; ++i)
            if (layer.at(fx + i, fy + j) == 's')
                layer.set(fx + i, fy + j, 'h');
    layer.outline();

    const int eyeW = std::max(1, part(d, 0.07));
    const int eyeH = std::max(2, part(d, 0.14));
    const int eyeY = y + part(d, 0.48);
    // The gap is split into gap / 2 left of the centre and the rounded-up half right of it, so
    // exactly `gap` columns stay clear. For d = 14 the centre is 7, the gap 3, and the one-pixel
    // eyes land on columns 5 and 9.
    const int gap = std::max(2, part(d, 0.2));
    const int cx = x + d / 2;
    const int leftEye = cx - gap / 2 - eyeW - (d % 2 ? 0 : 0);
    const int rightEye = cx + (gap + 1) / 2;
    const int mouthY = y + part(d, 0.74);
    const bool asleep = animation == TrayAnimation::sleeping;
    const bool stretching = animation == TrayAnimation::stretch;
    // A closed eye is one column wider than an open one. For one-pixel eyes the extra column goes
    // outwards on both sides, so the gap between them is kept.
    if (asleep || stretching) {
        // Closed eyes: short lines.
        layer.rect(leftEye - (eyeW > 1 ? 0 : 1) + 0, eyeY + eyeH / 2, eyeW + 1, 1, 'e');
        layer.rect(rightEye, eyeY + eyeH / 2, eyeW + 1, 1, 'e');
    } else {
        // While typing, the eyes drop by at least one pixel, towards the keys.
        const int look = animation == TrayAnimation::typing ? std::max(1, eyeH / 3) : 0;
        layer.rect(leftEye, eyeY + look, eyeW, eyeH, 'e');
        layer.rect(rightEye, eyeY + look, eyeW, eyeH, 'e');
    }
    // Smaller faces get no cheeks; otherwise each starts one clear column outside its eye.
    if (d >= 22) {
        const int cheek = std::max(1, part(d, 0.08));
        layer.rect(leftEye - cheek - 1, eyeY + eyeH + 1, cheek, 1, 'c');
        layer.rect(rightEye + eyeW + 1, eyeY + eyeH + 1, cheek, 1, 'c');
    }
    const int mw = std::max(2, part(d, 0.16));
    if (stretching) {
        // A yawn, wider on the second frame.
        const int mh = std::max(2, part(d, 0.12)) + frame;
        // `frame` is added to the height directly: a 12-pixel hood gets a mouth 2 rows high, then
        // 3.
        layer.rect(cx - mw / 2, mouthY - 1, mw, mh, 'e');
    } else if (asleep) {
        layer.rect(cx - mw / 2, mouthY, mw, 1, 'e');
    } else {
        // A smile: a flat line with its two corners one row higher and one pixel further out.
        layer.rect(cx - mw / 2, mouthY + 1, mw, 1, 'e');
        layer.set(cx - mw / 2 - 1, mouthY, 'e');
        layer.set(cx - mw / 2 + mw, mouthY, 'e');
    }
    c.over(layer);
}

void drawKeys(Canvas& c, int size, int frame) {
    Canvas layer(c.width(), c.height());
    const int h = std::max(3, part(size, 0.22));
    const int y = size - h - 1;
    layer.rect(1, y, size - 2, h, 'n');
    const int key = std::max(1, size / 16);
    // The second frame starts half a step later, so the keys seem to alternate. At size 16 they
    // sit at 2, 6 and 10, then at 4, 8 and 12.
    for (int x = 2 + (frame ? key + 1 : 0); x + key < size - 2; x += 2 * (key + 1))
        layer.rect(x, y + (h - key) / 2, key, key, 'W');
    layer.outline();
    c.over(layer);
}

void drawArmsUp(Canvas& c, int size, int frame, int faceX, int faceY, int d) {
    Canvas layer(c.width(), c.height());
    const int brush = std::max(2, size / 10);
    const int sy = faceY + d / 2;
    // Frame 0 reaches straight up, frame 1 out to the corners.
    const int reach = frame == 0 ? std::max(1, size / 16) : std::max(2, size / 6);
    // The tips stay one pixel inside the icon, so its outline never reaches a corner.
    const int leftTip = std::max(1, faceX + 1 - reach);
    // A line's coordinate is the brush's left edge, so the brush width is subtracted to mirror the
    // left tip. At size 16 the tips are 2 and 12 in frame 0, and 1 and 13 in frame 1.
    const int rightTip = std::min(size - brush - 1, faceX + d - brush - 1 + reach);
    layer.line(faceX + brush / 2, sy, leftTip, 1, 'a', brush);
    layer.line(faceX + d - brush - brush / 2, sy, rightTip, 1, 'a', brush);
    // Hands at the tips, so the arms do not read as ears.
    layer.rect(leftTip, 1, brush, brush, 's');
    layer.rect(rightTip, 1, brush, brush, 's');
    layer.outline();
    c.over(layer);
}

void drawSleepZ(Canvas& c, int size, int frame) {
    Canvas layer(c.width(), c.height());
    // The Z grows and rises between frames: at size 16 it is 4 pixels at row 3, then 5 pixels at
    // row 1. Its right side stays one column inside the icon, leaving room for the outline.
    const int z = std::max(3, part(size, frame == 0 ? 0.22 : 0.3));
    const int x = size - z - 1, y = frame == 0 ? part(size, 0.18) : 1;
    layer.rect(x, y, z, 1, 'b');
    layer.rect(x, y + z - 1, z, 1, 'b');
    layer.line(x + z - 1, y, x, y + z - 1, 'b');
    layer.outline();
    c.over(layer);
}

QImage toImage(const Canvas& c) { return c.render(1, c.width(), c.height()); }

} // namespace

QImage drawTrayIcon(TrayAnimation animation, int frame, int size) {
    Canvas c(size, size);
    switch (animation) {
    case TrayAnimation::base: drawHoodedFace(c, 1, 1, size - 2, animation, 0); break;
    case TrayAnimation::typing:
        // The hood starts at row 0 here, so its top outline is clipped. The keys follow and cover
        // the lower part of the face.
        drawHoodedFace(c, 1, 0, size - 2, animation, frame);
        drawKeys(c, size, frame);
        break;
    case TrayAnimation::stretch: {
        const int d = part(size, 0.72);
        const int x = (size - d) / 2, y = size - d - 1;
        // The arms go first, so the hood hides where they begin.
        drawArmsUp(c, size, frame, x, y, d);
        drawHoodedFace(c, x, y, d, animation, frame);
        break;
    }
    case TrayAnimation::sleeping: {
        const int d = part(size, 0.78);
        drawHoodedFace(c, 1, size - d - 1, d, animation, frame);
        // Drawn last, since the Z overlaps the hood's upper right.
        drawSleepZ(c, size, frame);
        break;
    }
    }
    return toImage(c);
}

// Bodies are built first because the directory in front of them must state each one's size and
// offset.
QByteArray icoFile(const std::vector<QImage>& images) {
    auto put16 = [](QByteArray& out, quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    auto put32 = [](QByteArray& out, quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    // Each entry: a BITMAPINFOHEADER, the colour rows bottom-up (BGRA), then the 1-bit mask.
    std::vector<QByteArray> bodies;
    for (const QImage& source : images) {
        // Guarantees 32-bit pixels with plain alpha, which the QRgb reads below depend on.
        const QImage img = source.convertToFormat(QImage::Format_ARGB32);
        const int w = img.width(), h = img.height();
        // Mask rows are padded to whole 4-byte words: 16 pixels take 4 bytes, 48 take 8.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray body;
        put32(body, 40);
        put32(body, quint32(w));
        // An icon's header counts the colour rows and the mask rows together, hence twice the
        // height.
        put32(body, quint32(2 * h));
        put16(body, 1);
        put16(body, 32);
        put32(body, 0);
        put32(body, quint32(w * h * 4 + maskStride * h));
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        for (int y = h - 1; y >= 0; --y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                put32(body, line[x]); // ARGB as a little-endian word is B, G, R, A
        }
        // A set bit means transparent, with the leftmost pixel in the highest bit: x = 10 is 0x20
        // in byte 1. Only fully clear pixels are masked; partly clear ones rely on their alpha.
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            body.append(row);
        }
        bodies.push_back(body);
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, quint16(images.size()));
    // Image data begins after the 6-byte header and 16 bytes per entry: 54 for three images.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width(), h = images[i].height();
        // The size is a single byte, in which 0 stands for 256.
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append('\0'); // no palette
        out.append('\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    // Must keep the order of the entries, as their offsets were added up in it.
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

} // namespace kibu::art
