/*
 * Fills a list of entries on a worker thread. Whoever needs a result goes through take, which
 * joins that thread first, so the entries are shared without a lock.
 */
#include "shell/ImageDecoding.h"

#include "shell/AssetCatalogue.h"

#include <system_error>

ImageDecoding::ImageDecoding() {
    for (const char* file : catalogue::textureFiles) {
        const std::string path = std::string(catalogue::artFolder) + file;
        // Only neighbours are compared, so a file listed twice is decoded once if its repeats
        // stand together in the catalogue.
        if (entries.empty() || entries.back().path != path) entries.push_back({path, {}, {}, false, false});
    }
    try {
        // Started once the list is complete, since decodeAll walks entries and growing it would
        // move them.
        worker = std::thread(&ImageDecoding::decodeAll, this);
    } catch (const std::system_error&) {
        decodeAll();  // no thread to be had: decoded here, before the window
    }
}

ImageDecoding::~ImageDecoding() { finish(); }

void ImageDecoding::decodeAll() {
    for (Entry& entry : entries) entry.read = entry.image.read(entry.path, largestSide, entry.problem);
}

void ImageDecoding::finish() {
    if (worker.joinable()) worker.join();
}

bool ImageDecoding::take(const std::string& path, PngFile& image, std::string& problem) {
    finish();
    for (Entry& entry : entries)
        if (entry.path == path && !entry.taken) {
            entry.taken = true;
            image = std::move(entry.image);
            problem = entry.problem;
            return entry.read;
        }
    return image.read(path, largestSide, problem);
}
