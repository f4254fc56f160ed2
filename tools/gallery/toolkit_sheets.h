#pragma once

#include <QString>

class QWidget;

namespace kibu {

// The screen toolkit's gallery sheets: icons, inputs, containers, the transient message, and
// a sheet of every interactive common control (the one the accessibility test walks).
QWidget* iconsSheet();
QWidget* inputsSheet();
QWidget* containersSheet();
QWidget* messageSheet();
QWidget* controlsSheet();

// Writes each sheet in both palettes at 1x and 2x, and the controls sheet magnified to 2 by
// ScaledToScreen on a 2560 x 1600 screen. False when a file could not be written.
bool renderToolkitSheets(const QString& outDir);

} // namespace kibu
