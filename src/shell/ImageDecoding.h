#pragma once
#include "shell/PngFile.h"

#include <string>
#include <thread>
#include <vector>

// The catalogue's images, decoded on a thread of their own while the window opens (opening it
// waits mostly on the GL driver's loading), so the asset store only uploads them. Only decoding
// runs there: no GL, no SFML, nothing printed; the store says what is wrong with a file.
class ImageDecoding {
public:
    // Starts decoding every file of the catalogue's art, each once, from the working folder.
    ImageDecoding();
    ~ImageDecoding();
    ImageDecoding(const ImageDecoding&) = delete;
    ImageDecoding& operator=(const ImageDecoding&) = delete;

    // Waits for the decoding, then hands over the file's result with what was wrong with it; each
    // file once, so a store built later (a test's own folder) decodes its files itself.
    bool take(const std::string& path, PngFile& image, std::string& problem);

    // Larger sides than every card takes are left to the store, which knows this one's limit.
    static constexpr unsigned largestSide = 8192;

private:
    struct Entry {
        std::string path;
        PngFile image;
        std::string problem;
        bool read = false;
        bool taken = false;
    };
    std::vector<Entry> entries;
    std::thread worker;

    void decodeAll();
    void finish();
};
