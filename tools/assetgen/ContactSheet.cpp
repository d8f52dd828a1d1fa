/*
 * Draws the game's textures onto one tall labelled picture. Each distinct texture file becomes a
 * sheet with its cuts, followed by any close-ups of it; the sheets are then given places, and only
 * then painted, because the canvas height comes from the layout. Cuts stay in unscaled picture
 * pixels until painting, which multiplies them by the sheet's scale. If one texture fails to load,
 * nothing is written.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "PixelFont.h"

#include "level/TileLegend.h"
#include "shell/FrameCuts.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One rectangle to draw, with its name; the frames of a strip share a colour and differ by label.
struct Outlined {
    sf::IntRect rect;  // texture pixels
    std::string label;
    sf::Color colour;
};

// One picture on the sheet: a whole texture or a close-up of part of it.
struct Sheet {
    std::string title;
    Canvas picture{1, 1};
    int scale = 1;
    std::vector<Outlined> cuts;  // in the picture's pixels
    sf::Vector2i at;             // where the enlarged picture's top-left lands
};

// The tile set is mostly empty: besides the whole sheet, its two busy corners are shown close up.
struct CloseUp {
    const char* file;
    const char* name;
    // In texture pixels; cuts are shifted by its corner to fit the close-up.
    sf::IntRect area;
    int scale;
};

const CloseUp closeUps[] = {
    {"0000.png", "solid tiles", {168, 456, 392, 296}, 6},
    {"0000.png", "decorations and deadly ground", {1144, 200, 1516, 496}, 3},
};

const sf::Color markers[] = {{255, 64, 200}, {255, 230, 40}, {90, 255, 90},
                             {60, 220, 255}, {255, 140, 30}, {190, 120, 255}};
constexpr int margin = 24, titleScale = 3;
constexpr int titleHeight = pixelFont::lineHeight * titleScale + 10;
// Leaves room for the 5200 pixels scaleFor aims at, plus a margin on both sides.
constexpr int sheetWidth = 5400;

// Colours repeat after the last one: with six markers, k = 7 gives the second.
sf::Color marker(std::size_t k) { return markers[k % (sizeof markers / sizeof markers[0])]; }

void addStrip(std::vector<Outlined>& cuts, const FrameCut& cut) {
    // Taken once, before the loop adds cuts, so the whole strip has one colour. A strip of four
    // starting at index 0 uses colour 0, and the next one uses colour 4.
    const sf::Color colour = marker(cuts.size());
    for (int f = 0; f < cut.frames; ++f)
        cuts.push_back({frame(cut, f), cut.frames > 1 ? std::to_string(f) : std::string(cut.label), colour});
}

std::vector<Outlined> cutsOf(const std::string& file) {
    std::vector<Outlined> cuts;
    // Compares names, not indices, so cuts of several texture entries that share a file all land
    // on its one sheet.
    auto sameFile = [&](int texture) { return file == catalogue::textureFiles[texture]; };
    if (sameFile(Tex::TileSet)) {
        for (const CellKind& kind : cellKinds) {
            // Other kinds of cell have no rectangle of their own to show from this sheet.
            if (kind.painted != Painted::Tile && kind.painted != Painted::FromTileSet) continue;
            const TileRect& r = kind.rect;
            cuts.push_back({{r.left, r.top, r.width, r.height}, std::string(1, kind.cell), marker(cuts.size())});
        }
    }
    // Generic because the tables may differ in type; each holds pointers to cuts.
    auto scan = [&](const auto& table) {
        for (const FrameCut* cut : table)
            if (sameFile(cut->texture)) addStrip(cuts, *cut);
    };
    scan(postureCuts), scan(mapCuts), scan(singleCuts);
    return cuts;
}

int scaleFor(sf::Vector2u size) {
    // Whole-number division, so both sides must be above zero. A 300x200 picture gives 17 and 5,
    // hence scale 5; a 1000x600 one gives 5 and 1, and is raised to the minimum of 2, even though
    // it then passes 1000 pixels in height.
    const int byWidth = 5200 / static_cast<int>(size.x), byHeight = 1000 / static_cast<int>(size.y);
    return std::max(2, std::min({8, byWidth, byHeight}));
}

std::string sizeText(sf::Vector2u size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

Sheet wholeTexture(const std::string& file, const sf::Image& image) {
    Sheet sheet;
    sheet.picture.image = image;
    sheet.scale = scaleFor(image.getSize());
    sheet.title = file + " " + sizeText(image.getSize()) + " x" + std::to_string(sheet.scale);
    sheet.cuts = cutsOf(file);
    // A texture without cuts still gets an outline and a label.
    if (sheet.cuts.empty())
        sheet.cuts.push_back({{0, 0, sheet.picture.width(), sheet.picture.height()}, "whole image", marker(0)});
    return sheet;
}

Sheet closeUp(const CloseUp& view, const sf::Image& image) {
    Sheet sheet;
    sheet.picture = Canvas(static_cast<unsigned>(view.area.width), static_cast<unsigned>(view.area.height));
    sheet.picture.image.copy(image, 0, 0, view.area);
    sheet.scale = view.scale;
    sheet.title = std::string(view.file) + " " + view.name + " x" + std::to_string(view.scale);
    // Taken by value, so the shift below changes a copy.
    for (Outlined cut : cutsOf(view.file))
        if (view.area.intersects(cut.rect)) {
            // With the view at (168,456), a cut at (200,500) moves to (32,44). A cut only partly
            // in view keeps its full size, so its outline can reach past the picture.
            cut.rect.left -= view.area.left, cut.rect.top -= view.area.top;
            sheet.cuts.push_back(cut);
        }
    return sheet;
}

std::vector<Sheet> loadSheets(const fs::path& artFolder) {
    std::vector<Sheet> sheets;
    std::vector<std::string> loaded;
    for (const char* file : catalogue::textureFiles) {
        // Several texture entries may name the same file; it is shown once.
        if (std::find(loaded.begin(), loaded.end(), file) != loaded.end()) continue;
        loaded.push_back(file);
        sf::Image image;
        // Drops the sheets read so far, since the caller takes an empty list as failure.
        if (!image.loadFromFile((artFolder / file).string())) return {};
        sheets.push_back(wholeTexture(file, image));
        // loaded.back() is a std::string, so the test below compares text; comparing with file
        // would compare pointers.
        for (const CloseUp& view : closeUps)
            if (view.file == loaded.back()) sheets.push_back(closeUp(view, image));
    }
    return sheets;
}

// Shelf packing: left to right, a new row when the next picture does not fit.
int layOut(std::vector<Sheet>& sheets) {
    int x = margin, y = margin, rowHeight = 0;
    for (Sheet& sheet : sheets) {
        const int w = sheet.picture.width() * sheet.scale, h = sheet.picture.height() * sheet.scale + titleHeight;
        // The x > margin test lets a picture too wide for any row stay at the start of its own,
        // instead of leaving an empty row. After one 2352 wide, x is 2424, so one 4548 wide would
        // end at 6996 with its margin and wraps.
        if (x > margin && x + w + margin > sheetWidth) x = margin, y += rowHeight + margin, rowHeight = 0;
        // The title takes the space above this point, which is why h includes titleHeight.
        sheet.at = {x, y + titleHeight};
        // A title can be wider than its picture, and the next sheet must clear both.
        x += std::max(w, pixelFont::textWidth(sheet.title, titleScale)) + margin * 2;
        rowHeight = std::max(rowHeight, h);
    }
    return y + rowHeight + margin;
}

// Squares are 8 pixels and counted from the area's own corner, so every picture starts on a light
// one.
void paintCheckerboard(Canvas& c, sf::IntRect area) {
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            c.plot(x, y,
                   ((x - area.left) / 8 + (y - area.top) / 8) % 2 ? sf::Color(58, 58, 64) : sf::Color(78, 78, 86));
}

// The lines lie inside the rectangle, so frames of cuts that merely touch do not cover each other.
void frameRect(Canvas& c, sf::IntRect r, sf::Color colour) {
    c.fillRect(r.left, r.top, r.width, 1, colour);
    c.fillRect(r.left, r.top + r.height - 1, r.width, 1, colour);
    c.fillRect(r.left, r.top, 1, r.height, colour);
    c.fillRect(r.left + r.width - 1, r.top, 1, r.height, colour);
}

// Labels go into the top-left corner of their rectangle, moved right past labels already placed
// there (the tile set's nested cuts share corners).
sf::Vector2i labelSpot(std::vector<sf::IntRect>& placed, sf::IntRect rect, sf::Vector2i size) {
    sf::IntRect box(rect.left + 2, rect.top + 2, size.x + 2, size.y + 2);
    // After twelve moves the label is placed wherever it stands, even over another, which bounds
    // the search.
    for (int tries = 0; tries < 12; ++tries) {
        const bool free =
            std::none_of(placed.begin(), placed.end(), [&](const sf::IntRect& p) { return p.intersects(box); });
        if (free) break;
        // The step is two pixels more than the box's width, so one move clears a label of the same
        // size in the same corner.
        box.left += size.x + 4;
    }
    placed.push_back(box);
    return {box.left, box.top};
}

void paintSheet(Canvas& out, const Sheet& sheet) {
    const int s = sheet.scale;
    const sf::IntRect area(sheet.at.x, sheet.at.y, sheet.picture.width() * s, sheet.picture.height() * s);
    pixelFont::drawText(out, area.left, area.top - titleHeight + 4, sheet.title, sf::Color::White, titleScale);
    paintCheckerboard(out, area);
    // Goes over the checkerboard, which stays visible where the picture is transparent.
    out.paste(sheet.picture.enlarged(static_cast<unsigned>(s)), area.left, area.top);
    std::vector<sf::IntRect> placed;
    // All frames come before the first label, so no outline crosses a label's text.
    for (const Outlined& cut : sheet.cuts)
        frameRect(out,
                  {area.left + cut.rect.left * s, area.top + cut.rect.top * s, cut.rect.width * s, cut.rect.height * s},
                  cut.colour);
    // Scale 8 still gives 4, so labels do not crowd small cuts.
    const int fontScale = std::clamp(s, 2, 4);  // labels grow with the picture they name
    for (const Outlined& cut : sheet.cuts) {
        const sf::Vector2i size(pixelFont::textWidth(cut.label, fontScale), 6 * fontScale);
        const sf::IntRect rect(area.left + cut.rect.left * s, area.top + cut.rect.top * s, cut.rect.width * s,
                               cut.rect.height * s);
        const sf::Vector2i at = labelSpot(placed, rect, size);
        // A dark plate one pixel larger on the left and top keeps the text readable over the
        // picture.
        out.fillRect(at.x - 1, at.y - 1, size.x + 2, size.y + 1, sf::Color(0, 0, 0, 200));
        pixelFont::drawText(out, at.x, at.y, cut.label, cut.colour, fontScale);
    }
}

}  // namespace

bool writeContactSheet(const fs::path& sheetFile, const fs::path& assets) {
    std::vector<Sheet> sheets = loadSheets(assets / "Art");
    if (sheets.empty()) {
        std::cerr << "assetgen: cannot read the textures under " << (assets / "Art").string() << '\n';
        return false;
    }
    // Also fills in each sheet's position, which paintSheet reads.
    const int height = layOut(sheets);
    Canvas out(sheetWidth, static_cast<unsigned>(height));
    out.fillRect(0, 0, sheetWidth, height, sf::Color(24, 24, 30));
    for (const Sheet& sheet : sheets) paintSheet(out, sheet);
    if (out.image.saveToFile(sheetFile.string())) return true;
    std::cerr << "assetgen: cannot write " << sheetFile.string() << '\n';
    return false;
}
