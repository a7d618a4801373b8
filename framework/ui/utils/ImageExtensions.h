// Shorthands on interface graphics (images, texts).
#pragma once

namespace rq {
class Graphic;
}

namespace PFramework::ImageExtensions {

// Keeps the colour and replaces its alpha; nothing for no image.
void SetAlpha(rq::Graphic* image, float alpha);

}  // namespace PFramework::ImageExtensions
