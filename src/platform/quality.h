// The render quality: how the art and bitmaps are drawn. "high" draws the
// art antialiased and bitmaps smoothed (the default), "medium" with the
// faster antialiasing, "low" without antialiasing and with bitmaps scaled
// by their nearest pixels. A change redraws the cached art as it is next
// shown.
#pragma once

#include <string>

namespace pq {

enum class RenderQuality { High, Medium, Low };

void setRenderQuality(RenderQuality q);
RenderQuality renderQuality();
// "high", "medium" or "low"; false (and nothing changes) for another name.
bool setRenderQuality(const std::string& name);

}  // namespace pq
