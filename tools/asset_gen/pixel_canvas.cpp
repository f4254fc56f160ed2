#include "pixel_canvas.h"

#include <cstdio>
#include <cstdlib>

namespace kibu::art {

Grid mirrored(const Grid& grid) {
    Grid out = grid;
    for (auto& row : out)
        row = std::string(row.rbegin(), row.rend());
    return out;
}

Grid turnedRight(const Grid& grid) {
    const int h = int(grid.size());
    const int w = h ? int(grid[0].size()) : 0;
    Grid out(w, std::string(h, '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[x][h - 1 - y] = grid[y][x];
    return out;
}

Grid turnedLeft(const Grid& grid) {
    const int h = int(grid.size());
    const int w = h ? int(grid[0].size()) : 0;
    Grid out(w, std::string(h, '.'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[w - 1 - x][y] = grid[y][x];
    return out;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width * height), '.') {}

char Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return '.';
    return pixels_[std::size_t(y * width_ + x)];
}

void Canvas::set(int x, int y, char key) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[std::size_t(y * width_ + x)] = key;
}

void Canvas::tint(int x, int y, char key) {
    if (at(x, y) != '.')
        set(x, y, key);
}

void Canvas::blit(const Grid& grid, int x, int y) {
    for (int row = 0; row < int(grid.size()); ++row) {
        if (grid[row].size() != grid[0].size()) {
            std::fprintf(stderr, "ragged grid row %d: \"%s\"\n", row, grid[row].c_str());
            std::abort();
        }
        for (int col = 0; col < int(grid[row].size()); ++col)
            if (grid[row][col] != '.')
                set(x + col, y + row, grid[row][col]);
    }
}

void Canvas::over(const Canvas& layer, int dx, int dy) {
    for (int y = 0; y < layer.height_; ++y)
        for (int x = 0; x < layer.width_; ++x)
            if (char k = layer.at(x, y); k != '.')
                set(x + dx, y + dy, k);
}

void Canvas::rect(int x, int y, int w, int h, char key) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            set(x + i, y + j, key);
}

void Canvas::ellipse(int x, int y, int w, int h, char key) {
    // Pixel centres inside the ellipse, in doubled coordinates to stay in integers.
    const long rx = w, ry = h;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const long px = 2 * i + 1 - w, py = 2 * j + 1 - h;
            if (px * px * ry * ry + py * py * rx * rx <= rx * rx * ry * ry)
                set(x + i, y + j, key);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, char key, int brush) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        rect(x0, y0, brush, brush, key);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::outline(char key) {
    const Canvas before = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (before.at(x, y) == '.' &&
                (before.at(x - 1, y) != '.' || before.at(x + 1, y) != '.' ||
                 before.at(x, y - 1) != '.' || before.at(x, y + 1) != '.'))
                set(x, y, key);
}

void Canvas::rim(char outlineKey, char key) {
    const Canvas before = *this;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const char k = before.at(x, y);
            // Art cut by the canvas's edge has no room for a rim beyond it: the outline there
            // becomes the rim.
            const bool onEdge = x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1;
            if ((k == '.' &&
                 (before.at(x - 1, y) == outlineKey || before.at(x + 1, y) == outlineKey ||
                  before.at(x, y - 1) == outlineKey || before.at(x, y + 1) == outlineKey)) ||
                (k == outlineKey && onEdge))
                set(x, y, key);
        }
}

QImage Canvas::render(int scale, int boxWidth, int boxHeight) const {
    QImage image(boxWidth, boxHeight, QImage::Format_ARGB32);
    image.fill(0);
    const int ox = (boxWidth - width_ * scale) / 2;
    const int oy = (boxHeight - height_ * scale) / 2;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const char k = at(x, y);
            if (k == '.')
                continue;
            const QRgb c = colourOf(k);
            for (int j = 0; j < scale; ++j) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy + y * scale + j));
                for (int i = 0; i < scale; ++i)
                    line[ox + x * scale + i] = c;
            }
        }
    return image;
}

QRgb colourOf(char key) {
    switch (key) {
    case 'o': return 0xFF2B2024; // outline, warm near-black
    // Rim outside the outline: half-clear cream, lost on a light backdrop, a soft light edge on
    // a dark one, where the near-black outline alone would vanish.
    case 'R': return 0x80FFF7E6;
    case 'e': return 0xFF2B2024; // eyes and facial lines
    case 'w': return 0xFFFFFFFF; // white: eye glints, paper, glass shine
    case 'W': return 0xFFFFF7E6; // cream
    case 's': return 0xFFF7CDA4; // skin
    case 'S': return 0xFFE3A67F; // skin shade
    case 'c': return 0xFFF28C8C; // cheeks
    case 'r': return 0xFFC8474F; // mouth inside, tongue
    case 'h': return 0xFF5B3A29; // hair
    case 'H': return 0xFF7C533A; // hair highlight
    case 'a': return 0xFFEEA824; // hoodie amber
    case 'A': return 0xFFD48A12; // hoodie shade
    case 'y': return 0xFFFFD873; // light amber, flame core, stars
    case 'n': return 0xFF252B4B; // navy: trousers, monitor
    case 'N': return 0xFF3A4270; // navy light
    case 'k': return 0xFFC98F5B; // desk top wood
    case 'K': return 0xFFA8713F; // desk front wood
    case 'd': return 0xFF7E532C; // desk shadow, mug handle
    case 'g': return 0xFFB9BCCB; // light grey: keyboard, steel
    case 'G': return 0xFF7D8197; // mid grey
    case 'b': return 0xFF8FD3F4; // screen glow, water
    case 'B': return 0xFF4A9FD8; // deep water, screen text
    case 'f': return 0xFFEC7373; // coral: flame edge, confetti, headband
    case 'F': return 0xFFDC5050; // red
    case 't': return 0xFF7BC47F; // green: lunch, leaf
    case 'T': return 0xFF4E9A58; // dark green
    case 'p': return 0xFFB48EE0; // purple: blanket, confetti
    case 'P': return 0xFF8C68BD; // purple shade
    case 'x': return 0xFFECE4D4; // pillow, speech bubble fill
    default: break;
    }
    std::fprintf(stderr, "unknown colour key '%c'\n", key);
    std::abort();
}

} // namespace kibu::art
