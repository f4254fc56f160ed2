#pragma once

#include <QString>

namespace kibu {

// Writes every frame of every animation for review into `outDir`: one PNG per frame
// ("<name>_<k>.png", 240 px, transparent) and one sheet per animation ("<name>.png": the frames
// at 240 and at 56 px on a light and a dark panel). Returns the number of files written, or
// -1 when one could not be written.
int renderSpriteGallery(const QString& outDir);

} // namespace kibu
