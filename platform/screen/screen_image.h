#pragma once
// The composed screen as a person sees it: the graphics through the palette, the text layer in
// its own colours over it, the cursor; and its PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/graphics_plane.h"
#include "platform/screen/text_grid.h"

namespace sirvel {

// 640 x 400 pixels, 0x00RRGGBB.
std::vector<uint32_t> ComposeScreen(const GraphicsPlane& plane, const TextGrid& grid);
bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int width, int height);

}  // namespace sirvel
