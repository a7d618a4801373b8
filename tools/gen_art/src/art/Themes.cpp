#include "Art.h"
namespace rq::artgen {
void AddThemes(Registry&, const nlohmann::json&) {}
}
