#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

namespace kibu {

// Reads one of the program's PNG files with Qt's own PNG decoder, in the format it is drawn in
// (converted in place, not as a second copy). A reader left to work out the format asks every
// installed image plugin first, which loads them all (and their libraries) into the process for
// good.
inline QImage readPng(const QString& path, QString* error = nullptr) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull() && error)
        *error = reader.errorString();
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace kibu
