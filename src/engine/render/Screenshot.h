#pragma once
// Reads back what a camera drew, to RGBA8 with rows from the bottom, and saves
// such images as PNG (top row first, as files expect).
#include "engine/render/RenderDevice.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows from the bottom

    // Out of range reads give transparent black.
    Color32 At(int x, int y) const;
};

// The screen's pixels in the rectangle; empty when the device cannot read.
Image CaptureScreen(const RectInt& rect);
Image CaptureTexture(RenderTexture& texture);

// False (with the reason in error) when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string& error);

} // namespace engine
