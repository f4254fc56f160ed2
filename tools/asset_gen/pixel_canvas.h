#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace kibu::art {

// A pixel grid as rows of colour keys; '.' is transparent. Art is written in this form.
using Grid = std::vector<std::string>;

Grid mirrored(const Grid& grid);
// A quarter turn clockwise.
Grid turnedRight(const Grid& grid);
// A quarter turn counter-clockwise.
Grid turnedLeft(const Grid& grid);

// A small canvas of colour keys at art resolution. Drawing outside it is clipped.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    char at(int x, int y) const;
    void set(int x, int y, char key);
    // Sets only where the canvas is already painted (for shading inside a shape).
    void tint(int x, int y, char key);

    void blit(const Grid& grid, int x, int y);
    // Copies every painted pixel of `layer`, moved by (dx, dy).
    void over(const Canvas& layer, int dx = 0, int dy = 0);
    void rect(int x, int y, int w, int h, char key);
    // A filled ellipse inside the box (x, y, w, h).
    void ellipse(int x, int y, int w, int h, char key);
    // A line with a square brush of side `brush`, its top-left corner on the line.
    void line(int x0, int y0, int x1, int y1, char key, int brush = 1);
    // Adds a one-pixel outline around everything painted (four neighbours).
    void outline(char key = 'o');
    // Adds a one-pixel rim in `key` outside every pixel of `outlineKey` that borders the empty
    // background (four neighbours); on the canvas's edge the outline itself becomes the rim.
    void rim(char outlineKey = 'o', char key = 'R');

    // The picture at `scale` device pixels per art pixel, centred in a box of the given size
    // (the box is at least as large as the scaled picture).
    QImage render(int scale, int boxWidth, int boxHeight) const;

private:
    int width_;
    int height_;
    std::vector<char> pixels_;
};

// The colour of a key (the figure's and the props' palette, in one place).
QRgb colourOf(char key);

} // namespace kibu::art
