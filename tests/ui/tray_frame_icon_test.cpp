/*
 * Checks which image of a multi-size icon file trayFrameIcon draws for a requested size. The file
 * is built in memory with one colour per size, so the colour of a pixel tells which image was
 * used.
 */
#include "platform/linux/tray_frame_icon.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace kibu {
namespace {

// An icon file with one solid square per size, each size its own colour; entries as PNG.
QByteArray iconFile(const std::vector<std::pair<int, QColor>>& squares) {
    std::vector<QByteArray> pngs;
    for (const auto& [side, colour] : squares) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.push_back(png);
    }
    QByteArray out;
    // ICO numbers are little-endian: 1 is written as the bytes 01 00, and put32 writes its low
    // half first.
    const auto put16 = [&out](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto put32 = [&put16](quint32 v) { put16(quint16(v & 0xFFFF)), put16(quint16(v >> 16)); };
    put16(0), put16(1), put16(quint16(squares.size()));
    // Image data follows the 6-byte header and one 16-byte entry per image: for three squares it
    // starts at 6 + 48 = 54.
    quint32 offset = quint32(6 + 16 * squares.size());
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // Width and height have one byte each, so sides must stay below 256.
        out.append(char(squares[i].first)).append(char(squares[i].first)).append(char(0)).append(char(0));
        put16(1), put16(32), put32(quint32(pngs[i].size())), put32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.append(png);
    return out;
}

TEST(TrayFrameIconTest, DrawsTheClosestLargerSizeScaledOnceForTheTray) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("frame.ico")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(iconFile({{16, Qt::red}, {24, Qt::green}, {48, Qt::blue}}));
    file.close();
    QIcon icon = trayFrameIcon(file.fileName());

    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {48, 48}}));
    QImage tray(22, 22, QImage::Format_ARGB32_Premultiplied);
    tray.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&tray);
        icon.paint(&painter, tray.rect());
    }
    // For 22 pixels the 16 is too small, and 24 is the closest larger size.
    EXPECT_EQ(tray.pixelColor(11, 11), QColor(Qt::green)) << "not the 24 px image";
    EXPECT_EQ(tray.pixelColor(0, 0), QColor(Qt::green)) << "not scaled to the whole tray";
    // Larger than every image in the file, so the largest, 48, is used.
    EXPECT_EQ(icon.pixmap(QSize(64, 64)).toImage().pixelColor(32, 32), QColor(Qt::blue));
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
    // The tray's image is made once and drawn from then on.
    EXPECT_EQ(icon.pixmap(QSize(22, 22)).cacheKey(), icon.pixmap(QSize(22, 22)).cacheKey());
}

} // namespace
} // namespace kibu
