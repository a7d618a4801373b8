/*
 * Changes a graphic's alpha by reading its colour, replacing one channel and writing it back.
 */
#include "framework/ui/utils/ImageExtensions.h"

#include "engine/ui/Graphic.h"

namespace PFramework::ImageExtensions {

void SetAlpha(rq::Graphic* image, float alpha) {
    if (!image) return;
    rq::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace PFramework::ImageExtensions
